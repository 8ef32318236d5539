// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Every distinct set of number symbols Qt's locales hold, one locale for each: the
// fuzzers read and write numbers in all of them, and tst_numbers checks that the table
// still matches Qt's data.
#pragma once

#include "text/numbers.h"

#include <string>

namespace steer::fuzz {

struct TableLocale {
    const char* name; // a Qt locale with these symbols
    NumberSymbols symbols;
    std::u16string group; // the digit-group separator: never part of a number
};

// clang-format off
inline const TableLocale kLocales[] = {
    // Decimal comma.
    {"de_DE", {u",", u"-", u"+", u"E", U'0'}, u"."},
    {"el_GR", {u",", u"-", u"+", u"e", U'0'}, u"."},
    {"ar_DZ", {u",", u"\u200e-", u"\u200e+", u"E", U'0'}, u"."},
    {"hr_HR", {u",", u"\u2212", u"+", u"E", U'0'}, u"."},
    {"kl_GL", {u",", u"\u2212", u"+", u"\u00d710^", U'0'}, u"."},
    {"sl_SI", {u",", u"\u2212", u"+", u"e", U'0'}, u"."},
    {"af_ZA", {u",", u"-", u"+", u"E", U'0'}, u"\u00a0"},
    {"en_SE", {u",", u"-", u"+", u"\u00d710^", U'0'}, u"\u00a0"},
    {"uk_UA", {u",", u"-", u"+", u"\u0415", U'0'}, u"\u00a0"},
    {"sk_SK", {u",", u"-", u"+", u"e", U'0'}, u"\u00a0"},
    {"fi_FI", {u",", u"\u2212", u"+", u"E", U'0'}, u"\u00a0"},
    {"se_NO", {u",", u"\u2212", u"+", u"\u00b710^", U'0'}, u"\u00a0"},
    {"sv_SE", {u",", u"\u2212", u"+", u"\u00d710^", U'0'}, u"\u00a0"},
    {"wae_CH", {u",", u"-", u"+", u"E", U'0'}, u"\u2019"},
    {"fr_FR", {u",", u"-", u"+", u"E", U'0'}, u"\u202f"},
    // Decimal point.
    {"C", {u".", u"-", u"+", u"e", U'0'}, u","},
    {"en_US", {u".", u"-", u"+", u"E", U'0'}, u","},
    {"mr_IN", {u".", u"-", u"+", u"E", U'\u0966'}, u","},
    {"bn_BD", {u".", u"-", u"+", u"E", U'\u09e6'}, u","},
    {"dz_BT", {u".", u"-", u"+", u"E", U'\u0f20'}, u","},
    {"my_MM", {u".", u"-", u"+", u"E", U'\u1040'}, u","},
    {"sat_IN", {u".", u"-", u"+", u"E", U'\u1c50'}, u","},
    {"ccp_BD", {u".", u"-", u"+", u"E", U'\U00011136'}, u","},
    {"he_IL", {u".", u"\u200e-", u"\u200e+", u"E", U'0'}, u","},
    {"ses_ML", {u".", u"-", u"+", u"E", U'0'}, u"\u00a0"},
    {"de_CH", {u".", u"-", u"+", u"E", U'0'}, u"\u2019"},
    {"gsw_CH", {u".", u"\u2212", u"+", u"E", U'0'}, u"\u2019"},
    {"ff_Adlm_GN", {u".", u"-", u"+", u"E", U'\U0001e950'}, u"\u2e41"},
    // Arabic decimal separator, and digits of the Arabic script.
    {"ar_EG", {u"\u066b", u"\u061c-", u"\u061c+", u"\u0627\u0633", U'\u0660'}, u"\u066c"},
    {"ckb_IQ", {u"\u066b", u"\u200f-", u"\u200f+", u"\u0627\u0633", U'\u0660'}, u"\u066c"},
    {"fa_IR", {u"\u066b", u"\u200e\u2212", u"\u200e+", u"\u00d7\u06f1\u06f0^", U'\u06f0'}, u"\u066c"},
    {"lrc_IR", {u"\u066b", u"\u200e-\u200e", u"\u200e+\u200e", u"\u00d7\u06f1\u06f0^", U'\u06f0'}, u"\u066c"},
};
// clang-format on

constexpr std::size_t kLocaleCount = sizeof kLocales / sizeof kLocales[0];

} // namespace steer::fuzz
