// Statements with what the Editor's checker shows for them and what the Game does with them on
// the fixed context of tests/game/flow/code_test_fixture.h (all variables 0, a target and a
// player, the error log on so that the debug boxes show, rand drawing 0). Read by the checker's
// test, the evaluator's test and the checker's fuzz target (its seeds).
//
// What the rows show together: a statement the checker passes runs in the Game without a box but
// that of a zero divisor; a statement the checker refuses for zero divisors alone the Game never
// runs; a statement the Game refuses, the checker refuses too; and a statement the Game would only
// misread (a word with other characters read as its leading number, an unknown object after the
// first token skipped) the checker refuses as well.
#pragma once

struct CODESTATEMENT {
    const char* lpText;
    const char* lpCheckBoxes[3];  // the checker's boxes in order, ended by a null
    int nGameResult;              // RunCode: 1 runs, 0 refused
    const char* lpGameBox;        // the Game's one box, null when it shows none
};

#define CODE_TABLE_NO_PARTNER "\")\"が見つかりません！"
#define CODE_TABLE_OPERATOR "演算子のエラー（未定義？）"

const CODESTATEMENT g_CodeStatements[] = {
    // Passed by the checker, run by the Game.
    {"hp = hp + 10", {nullptr}, 1, nullptr},
    {"sys.time = tg.v3", {nullptr}, 1, nullptr},
    {"C5 = rand(0,5)", {nullptr}, 1, nullptr},
    {"C5 = rand(5,0)", {nullptr}, 1, nullptr},
    {"Cabc = 1", {nullptr}, 1, nullptr},  // C0
    {"hp + 5", {nullptr}, 1, nullptr},
    {"2 * 3 + 4 * 5", {nullptr}, 1, nullptr},
    {"C1 = (7 + 2) * 3", {nullptr}, 1, nullptr},
    {"C1 = ( -2147483647 - 1 ) / -1", {nullptr}, 1, nullptr},
    {"C1 = -2147483648 % -1", {nullptr}, 1, nullptr},
    {"C1 = 2147483647 + 1", {nullptr}, 1, nullptr},
    {"C1 = 99999999999", {nullptr}, 1, nullptr},
    {"C1 = rand(-2147483648,2147483647)", {nullptr}, 1, nullptr},
    {"C1 = rand(rand(0,3),(C2 = 2) * 3)", {nullptr}, 1, nullptr},
    {"C255 = S255 + S0", {nullptr}, 1, nullptr},
    {"my.v1 = pl.hp tg.v8 = -5", {nullptr}, 1, nullptr},
    {"sys.C1 = sys.score", {nullptr}, 1, nullptr},
    {"tg.hp = 0", {nullptr}, 1, nullptr},
    {"life = 5 mhp = 50", {nullptr}, 1, nullptr},
    {"", {nullptr}, 1, nullptr},
    {"C1 = (2)3", {nullptr}, 1, nullptr},  // the group's value and the 3 after it form the word 23
    // Passed: a divisor that the text alone fixes and that is not 0.
    {"C1 = 10 / rand(-1,-1)", {nullptr}, 1, nullptr},
    {"C1 = 10 / ( mhp = 0 )", {nullptr}, 1, nullptr},  // held at 1
    {"C1 = 10 / ( C2 * 0 + 2 )", {nullptr}, 1, nullptr},
    // Passed: the divisor is the game's, and here it is 0.
    {"C1 = 10 / C2", {nullptr}, 0, "0除算が行われました！(C1 = 10 / C2)"},
    {"C1 = 10 % ( hp - hp )", {nullptr}, 0, "0除算が行われました！(C1 = 10 % 0)"},
    {"C1 = 10 / rand(0,1)", {nullptr}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / rand(C2,0)", {nullptr}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( C2 * 2 )", {nullptr}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( C2 % 2 )", {nullptr}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    // Passed: a value above the least of hp may be held at the character's maximum, the game's.
    {"C1 = 10 / ( hp = 5 )", {nullptr}, 1, nullptr},
    // Refused by both.
    {"C5 = rand(1)", {"関数 rand の引数が不正です！"}, 0, "関数 rand の引数が不正です！"},
    {"rand()", {"関数 rand の引数が不正です！"}, 0, "関数 rand の引数が不正です！"},
    {"C5 = rand(0,5", {"関数 rand で\")\"が見つかりません！"}, 0, CODE_TABLE_NO_PARTNER},
    {"hp = ( hp + 1", {CODE_TABLE_NO_PARTNER}, 0, CODE_TABLE_NO_PARTNER},
    {"C1 = foo(3", {CODE_TABLE_NO_PARTNER}, 0, CODE_TABLE_NO_PARTNER},
    {"foo.hp", {"オブジェクト \"foo.\" が認識できません！"}, 0, "オブジェクト \"foo.\" が認識できません！"},
    {"%s%n%d.hp = 1", {"オブジェクト \"%s%n%d.\" が認識できません！"}, 0, "オブジェクト \"%s%n%d.\" が認識できません！"},
    {"C1 = 10 / 0", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 % ( 2 - 2 )", {"0除算が行われました！(C1 = 10 % 0)"}, 0, "0除算が行われました！(C1 = 10 % 0)"},
    {"C1 = 1 / ( C2 = 0 )", {"0除算が行われました！(C1 = 1 / 0)"}, 0, "0除算が行われました！(C1 = 1 / 0)"},
    // A divisor the Game's state cannot change: a span of one value, an assignment at or below the
    // least of hp or sp, a product with 0, a remainder by 1, 0 divided (the Game may stop earlier).
    {"C1 = 10 / rand(0,0)", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / rand(( hp = 0 ),0)", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( hp = 0 )", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 % ( tg.sp = -7 )", {"0除算が行われました！(C1 = 10 % 0)"}, 0, "0除算が行われました！(C1 = 10 % 0)"},
    {"C1 = 10 / ( C2 * 0 )", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( 0 * pl.hp )", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( C2 % -1 )", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( 0 / C2 )", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！( 0 / C2 )"},
    {"C1 = C2 / 0", {"0除算が行われました！(C1 = C2 / 0)"}, 0, "0除算が行われました！(C1 = C2 / 0)"},
    {"C1 = %s / 0", {"定数 \"%s\" が認識できません！"}, 0, "0除算が行われました！(C1 = %s / 0)"},
    {"5 = 3", {"\"=\" の左に代入できる変数やステータスがありません！(5 = 3)"}, 0, CODE_TABLE_OPERATOR},
    {"C1 = C2 = 3", {"\"=\" の左に代入できる変数やステータスがありません！(C1 = C2 = 3)"}, 0, CODE_TABLE_OPERATOR},
    {"( C1 ) = 3", {"\"=\" の左に代入できる変数やステータスがありません！(? = 3)"}, 0, CODE_TABLE_OPERATOR},
    {"hp =", {"演算子 \"=\" の前後に値がありません！(hp =)"}, 0, CODE_TABLE_OPERATOR},
    {"= 5", {"演算子 \"=\" の前後に値がありません！(= 5)"}, 0, CODE_TABLE_OPERATOR},
    {"C1 = = 3", {"演算子 \"=\" の前後に値がありません！(C1 = = 3)"}, 0, CODE_TABLE_OPERATOR},
    {"C1 = 3 * * 2", {"演算子 \"*\" の前後に値がありません！(C1 = 3 * * 2)"}, 0, CODE_TABLE_OPERATOR},
    {"sys.hp = 1", {"オブジェクト \"sys.\" にステータス \"hp\" はありません！"}, 0, "ステータスの識別エラー（未定義？）"},
    {"C256 = 1", {"変数 \"C256\" はありません！（C0～C255、S0～S255 が使えます）"}, 0, "変数の識別エラー（未定義？）"},
    {"C1 = S-1", {"変数 \"S-1\" はありません！（C0～C255、S0～S255 が使えます）"}, 0, "変数の識別エラー（未定義？）"},
    // Refused by the checker; the Game would misread them.
    {"hp=hp+10", {"定数 \"hp=hp+10\" が認識できません！"}, 1, nullptr},
    {"C1 = 12abc", {"定数 \"12abc\" が認識できません！"}, 1, nullptr},
    {"C1 = foo(3) + 1", {"定数 \"foo(3)\" が認識できません！"}, 1, nullptr},
    {"C1 = 5 xx.hp", {"オブジェクト \"xx.\" が認識できません！"}, 1, nullptr},
    {"C1 = rand(,5)", {"関数 rand の引数が不正です！"}, 1, nullptr},
    {"C1 = rand(1,)", {"関数 rand の引数が不正です！"}, 1, nullptr},
    {"C1 = rand(,5,0)", {"関数 rand の引数が不正です！"}, 0, "関数 rand の引数が不正です！"},
    // The first error ends the check with its box alone: a group, a call or an argument that failed
    // gives no value, so nothing after it (a division by it, the next argument, a missing ")") shows
    // a second box. The Game reads the misread words as 0 and stops at that division instead.
    {"C1 = 10 / (hp=0)", {"定数 \"hp=0\" が認識できません！"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / ( foo )", {"定数 \"foo\" が認識できません！"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / rand(foo,0)", {"定数 \"foo\" が認識できません！"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = rand(foo,1", {"定数 \"foo\" が認識できません！"}, 0, CODE_TABLE_NO_PARTNER},
    {"C1 = 10 / ( xx.hp )", {"オブジェクト \"xx.\" が認識できません！"}, 0, "オブジェクト \"xx.\" が認識できません！"},
    {"C1 = 10 / ( C256 = 1 )", {"変数 \"C256\" はありません！（C0～C255、S0～S255 が使えます）"}, 0, "変数の識別エラー（未定義？）"},
    {"C1 = 10 / ( 5 = 3 )", {"\"=\" の左に代入できる変数やステータスがありません！( 5 = 3 )"}, 0, CODE_TABLE_OPERATOR},
    {"C1 = 10 / ( hp = )", {"演算子 \"=\" の前後に値がありません！( hp = )"}, 0, CODE_TABLE_OPERATOR},
    {"C1 = 10 / ( rand(1) )", {"関数 rand の引数が不正です！"}, 0, "関数 rand の引数が不正です！"},
    {"( 1 / 0 ) / 0", {"0除算が行われました！( 1 / 0 )"}, 0, "0除算が行われました！( 1 / 0 )"},
    {"C1 = ( 1 / 0 ) + ( 2 / 0 )", {"0除算が行われました！( 1 / 0 )"}, 0, "0除算が行われました！( 1 / 0 )"},
    {"C1 = 10 / ( 2 * ( 1 / 0 ) )", {"0除算が行われました！( 1 / 0 )"}, 0, "0除算が行われました！( 1 / 0 )"},
    {"C1 = rand(1 / 0, 2 / 0)", {"0除算が行われました！(1 / 0)"}, 0, "0除算が行われました！(1 / 0)"},
    // The same statements with the errors mended pass, or show the box of a real zero divisor.
    {"C1 = 10 / (hp = 0)", {"0除算が行われました！(C1 = 10 / 0)"}, 0, "0除算が行われました！(C1 = 10 / 0)"},
    {"C1 = 10 / (C2 = 5)", {nullptr}, 1, nullptr},
    {"C1 = rand(1 / 1, 2 / 1)", {nullptr}, 1, nullptr},
};
