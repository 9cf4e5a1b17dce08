#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 1252: Latin-1 but for 0x80-0x9F, which hold the euro sign, typographic quotes and a
// few letters. The five bytes the code page leaves undefined decode to the control characters of
// the same value, so every byte survives a round trip.
QString decodeCp1252(QByteArrayView bytes);

// Whether the code page holds the character.
bool cp1252Holds(char32_t character);

// Each character the code page cannot hold (including each character outside the Basic
// Multilingual Plane) becomes `substitute`.
QByteArray encodeCp1252(QStringView text, char substitute = '?');
