/*
 * Holds the label tables that the system settings refer to by row, and one lookup that checks its
 * row. Settings files store the row and not the text, so inserting or moving a row would give
 * existing projects another font or format. The header fixes each table's size, and a definition
 * with a different number of rows does not compile.
 */
#include "model/system/system_tables.h"

// FONT_FACE_DEFAULT counts from 0 in this list: row 60 is "ＭＳ Ｐゴシック". A new face belongs just
// before the closing empty text, with FONT_FACE_COUNT raised by one.
const char* const FontFaceNames[] = {  // the declared size checks the row count
    "System", "Terminal", "FixedSys", "Roman", "Script", "Modern", "Small Fonts", "MS Serif", "WST_Czec",
    "WST_Engl", "WST_Fren", "WST_Germ", "WST_Ital", "WST_Span", "WST_Swed", "Courier", "MS Sans Serif",
    "Marlett", "Arial", "Arial CE", "Arial CYR", "Arial Greek", "Arial TUR", "Arial Baltic", "Courier New",
    "Courier New CE", "Courier New CYR", "Courier New Greek", "Courier New TUR", "Courier New Baltic",
    "Lucida Console", "Lucida Sans Unicode", "Times New Roman", "Times New Roman CE", "Times New Roman CYR",
    "Times New Roman Greek", "Times New Roman TUR", "Times New Roman Baltic", "Wingdings", "Symbol", "Verdana",
    "Arial Black", "Comic Sans MS", "Impact", "Georgia", "Franklin Gothic Medium", "Palatino Linotype",
    "Tahoma", "Trebuchet MS", "Webdings", "Estrangelo Edessa", "Gautami", "Latha", "Mangal", "MV Boli",
    "Raavi", "Shruti", "Tunga", "Sylfaen", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic", "ＭＳ 明朝",
    "ＭＳ Ｐ明朝", "Microsoft Sans Serif", "Gulim", "GulimChe", "Dotum", "DotumChe", "Batang", "BatangChe",
    "Gungsuh", "GungsuhChe", "SimSun", "NSimSun", "SimSun-PUA", "SimHei", "MingLiU", "PMingLiU",
    "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Century", "Century Gothic", "Garamond",
    "MS Outlook", "HGｺﾞｼｯｸE", "HGPｺﾞｼｯｸE", "HGSｺﾞｼｯｸE", "HG丸ｺﾞｼｯｸM-PRO", "HG創英角ｺﾞｼｯｸUB",
    "HGP創英角ｺﾞｼｯｸUB", "HGS創英角ｺﾞｼｯｸUB", "HG創英角ﾎﾟｯﾌﾟ体", "HGP創英角ﾎﾟｯﾌﾟ体", "HGS創英角ﾎﾟｯﾌﾟ体",
    "HG正楷書体-PRO", "InMusicSym", "Kartika", "Vrinda", "メイリオ", "MT Extra", "HGｺﾞｼｯｸM", "HGPｺﾞｼｯｸM",
    "HGSｺﾞｼｯｸM", "HG行書体", "HGP行書体", "HGS行書体", "HG教科書体", "HGP教科書体", "HGS教科書体",
    "HG明朝B", "HGP明朝B", "HGS明朝B", "HG明朝E", "HGP明朝E", "HGS明朝E", "HG創英ﾌﾟﾚｾﾞﾝｽEB",
    "HGP創英ﾌﾟﾚｾﾞﾝｽEB", "HGS創英ﾌﾟﾚｾﾞﾝｽEB", "OCRB", "Sydnie", "",
};

// Row 0 is the format with a palette; Upgrade turns on the colour animation of invincibility for
// older files only when this row is chosen.
const char* const ColorFormatNames[] = {  // the declared size checks the row count
    "256色(8bit) カラーパレットあり",
    "1677万色(24bit) カラーパレットなし",
    "",
};

// The rows run parallel to m_StockList and kStock, so all three must change together.
const char* const StockNames[] = {  // the declared size checks the row count
    "グラフィック", "基本アニメセット", "Z座標", "透明", "キャラエフェクト", "向き固定", "飛行", "無敵",
    "巨大化", "オートスクロールとシンクロ", "視界", "残りHP", "残りSP", "最大HP", "最大SP",
    "体当たりの当たり判定範囲", "体当たりの威力", "体当たりの衝撃", "防御力", "衝撃耐性",
    "慣性移動時の止まりやすさ", "行動", "残り時間", "人数", "BGM", "",
};

// These are labels only; the sound file of a row is the entry at the same position in m_SoundList.
const char* const SystemSoundNames[] = {  // the declared size checks the row count
    "カーソル移動", "決定", "キャンセル", "エラー", "メニュー呼出し", "セーブ", "ページ切り替え", "ダメージ",
    "主人公死亡", "敵死亡", "ブロックジャンプ", "メッセージ通知", "メッセージ進行", "警告カウント",
    "ステージクリア", "クリア後の1UP", "ランキング登録", "",
};

const char* FontFaceName(int32_t nRow)
{
    // Row 122, the closing empty text, is refused as well, as is a negative row.
    if (nRow < 0 || nRow >= FONT_FACE_COUNT) return "";
    return FontFaceNames[nRow];
}
