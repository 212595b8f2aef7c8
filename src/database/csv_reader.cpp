/*
 * Splits CSV text into rows of optional fields in one pass. A field in quotes becomes a string,
 * even when empty, and an empty field without quotes becomes null. Rows end at "\n", "\r\n", a
 * lone "\r" or the end of the text.
 */
#include "database/csv_reader.h"

namespace hanu::database {

std::vector<CsvRow> ReadCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::size_t i = 0;
    bool rowStarted = false;
    while (i < text.size()) {
        std::optional<std::string> field;
        if (text[i] == '"') {
            std::string value;
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote inside quotes stands for one quote; an unclosed quote takes
                    // the rest of the text, line breaks included.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        value += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            // Anything between the closing quote and the next separator belongs to the field.
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                value += text[i++];
            field = std::move(value);
        } else {
            // An empty line yields a row holding one null field.
            std::string value;
            while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                value += text[i++];
            if (!value.empty())
                field = std::move(value);
        }
        row.push_back(std::move(field));
        rowStarted = true;
        if (i < text.size() && text[i] == ',') {
            ++i;
            // A comma at the very end of the text still opens a last, null field: "a," gives {"a",
            // null}.
            if (i == text.size())
                row.emplace_back();
            continue;
        }
        // The end of a row: "\n", "\r\n" or the end of the text.
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    }
    // Only a row left open by that trailing comma is still pending here; every other row was
    // pushed inside the loop.
    if (rowStarted)
        rows.push_back(std::move(row));
    return rows;
}

} // namespace hanu::database
