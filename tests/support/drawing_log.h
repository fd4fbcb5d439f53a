/*
 * Picks a drawing's commands apart by kind for a test to check. commandsIn() joins the two logs
 * into one list, and the other functions filter that list, so they keep its order. The lists hold
 * pointers into the drawing, which must outlive them.
 */
#pragma once
// What a chart drew, read back from its command log.
#include "platform/draw/drawing.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// The frozen background first, then later commands.
inline std::vector<const platform::draw::Command*> commandsIn(const platform::draw::Drawing& drawing)
{
    std::vector<const platform::draw::Command*> all;
    for (const auto* log : {&drawing.background(), &drawing.commands()})
        for (const auto& command : *log)
            all.push_back(&command);
    return all;
}

// Oldest first.
inline std::vector<const platform::draw::Polyline*> polylinesIn(const platform::draw::Drawing& drawing,
                                                                std::uint32_t colour)
{
    // Colours must match exactly; a polyline of another colour is left out like any other command.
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

// Copies the strings, so the list may outlive the drawing. Repeats stay: a word drawn twice is
// listed twice.
inline QStringList printedTexts(const platform::draw::Drawing& drawing)
{
    QStringList list;
    for (const auto* text : textsIn(drawing))
        list << text->text;
    return list;
}
