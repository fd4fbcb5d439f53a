// Parsing and formatting curve values against
// std::from_chars and std::to_chars.
#include "bench_report.h"
#include "platform/numbers/number_text.h"

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

// Volts, amps, and the small and E-form values files hold.
std::vector<double> sampleValues(std::size_t count)
{
    // The fixed seed gives the same values on every run, so figures from different runs can be
    // compared.
    std::mt19937_64 random(2700);
    std::uniform_real_distribution<double> voltage(0, 1000);
    std::uniform_real_distribution<double> current(-0.05, 12);
    std::uniform_real_distribution<double> small(1e-6, 1e-2);
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The four kinds take turns, so 100,000 values hold 25,000 of each.
        switch (i % 4) {
        // Rounded to three decimals: 123.45678 becomes 123.457.
        case 0: values.push_back(std::round(voltage(random) * 1000) / 1000); break;
        case 1: values.push_back(std::round(current(random) * 1000) / 1000); break;
        // Left unrounded, so these give the longest digit strings.
        case 2: values.push_back(small(random)); break;
        // A draw of 0.00456 becomes 456 and then -0.456; one below 5e-6 ends as minus zero.
        default: values.push_back(-std::round(small(random) * 1e5) / 1e3); break;
        }
    }
    return values;
}

} // namespace

int main()
{
    const std::vector<double> values = sampleValues(100000);
    std::vector<QString> texts;
    std::vector<std::string> asciiTexts;
    for (double value : values) {
        // Both lists hold the same digits, one as QString and one as bytes, and the conversion
        // stays outside the timing.
        texts.push_back(platform::numbers::general(value));
        asciiTexts.push_back(texts.back().toStdString());
    }

    // Writing to a volatile keeps the compiler from dropping loops whose sums nobody reads.
    volatile double sink = 0;
    const double parse = bench::bestSeconds([&] {
        double sum = 0;
        for (const QString& text : texts)
            sum += platform::numbers::val(text);
        sink = sum;
    });
    const double parseBaseline = bench::bestSeconds([&] {
        double sum = 0;
        for (const std::string& text : asciiTexts) {
            // Reset for each text, as from_chars leaves it untouched when it fails.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum += value;
        }
        sink = sum;
    });

    volatile qsizetype length = 0;
    const double format = bench::bestSeconds([&] {
        qsizetype total = 0;
        for (double value : values)
            total += platform::numbers::general(value).size() + platform::numbers::fixed(value, 3).size();
        length = total;
    });
    const double formatBaseline = bench::bestSeconds([&] {
        qsizetype total = 0;
        char text[64];
        for (double value : values) {
            // Only the length counts, so both forms may overwrite the same buffer.
            total += std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr - text;
            total += std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr - text;
        }
        length = total;
    });
    (void)sink;
    (void)length;

    bench::report("numbers_parse", parse, parseBaseline, 3.0);
    bench::report("numbers_format", format, formatBaseline, 3.0);
    return 0;
}
