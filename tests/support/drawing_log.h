#pragma once
// Readers of a drawing's command log: what a chart drew, as a test checks it.
#include "platform/draw/drawing.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// Every command of the picture: its frozen background, then what was drawn since.
inline std::vector<const platform::draw::Command*> commandsIn(const platform::draw::Drawing& drawing)
{
    std::vector<const platform::draw::Command*> all;
    for (const auto* log : {&drawing.background(), &drawing.commands()})
        for (const auto& command : *log)
            all.push_back(&command);
    return all;
}

// The polylines drawn in `colour`, oldest first.
inline std::vector<const platform::draw::Polyline*> polylinesIn(const platform::draw::Drawing& drawing,
                                                                std::uint32_t colour)
{
    std::vector<const platform::draw::Polyline*> lines;
    for (const auto* command : commandsIn(drawing))
        if (const auto* line = std::get_if<platform::draw::Polyline>(command); line && line->colour == colour)
            lines.push_back(line);
    return lines;
}

inline std::vector<const platform::draw::Text*> textsIn(const platform::draw::Drawing& drawing)
{
    std::vector<const platform::draw::Text*> found;
    for (const auto* command : commandsIn(drawing))
        if (const auto* text = std::get_if<platform::draw::Text>(command))
            found.push_back(text);
    return found;
}

// The texts printed, in order.
inline QStringList printedTexts(const platform::draw::Drawing& drawing)
{
    QStringList list;
    for (const auto* text : textsIn(drawing))
        list << text->text;
    return list;
}
