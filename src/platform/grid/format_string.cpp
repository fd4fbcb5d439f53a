/*
 * Splits a layout string at "|" and reads an optional alignment mark from the front of each part.
 */
#include "platform/grid/format_string.h"

namespace platform::grid {

namespace {

std::optional<ui::Alignment> alignmentOf(QChar mark)
{
    switch (mark.unicode()) {
    case '<': return ui::Alignment::Left;
    case '^': return ui::Alignment::Center;
    case '>': return ui::Alignment::Right;
    default: return std::nullopt;
    }
}

} // namespace

std::vector<FormatSection> parseFormatString(const QString& format)
{
    std::vector<FormatSection> sections;
    if (format.isEmpty())
        return sections;
    for (const QString& part : format.split(QLatin1Char('|'))) {
        FormatSection section;
        section.alignment = part.isEmpty() ? std::nullopt : alignmentOf(part.front());
        // One mark at most is taken off: "<<a" is left-aligned with the text "<a". An empty part
        // still makes a section.
        section.text = section.alignment ? part.mid(1) : part;
        sections.push_back(std::move(section));
    }
    return sections;
}

} // namespace platform::grid
