#pragma once
// One font of the reader's font table, and the current font of its
// character state: the family name and the RTF character set (\fcharset).
#include <QString>

#include <cstdint>

struct RTFFont
{
    int32_t characterSet = -1; // -1: none given
    QString font;

    bool hasCharSet() const { return characterSet >= 0; }
    void reset() { *this = RTFFont{}; }

    friend bool operator==(const RTFFont&, const RTFFont&) = default;
};
