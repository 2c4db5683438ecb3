#pragma once
// The control words the reader acts on, looked up once per token by name.
// Names are the letters without the backslash, in their case.
#include <string_view>

enum class RTFControlWord {
    Unknown,
    // character set, encoding and destinations
    Ansi, Mac, Pc, Pca, AnsiCpg, ColorTbl, Uc, U, FontTbl, StyleSheet, Math, Info, Deff,
    // page settings
    PaperW, PaperH, MargL, MargR, MargT, MargB,
    // character formatting
    F, Fs, B, I, AFs, AB, AI, RtlCh, LtrCh, Ul, UlNone, Strike, Super, Sub, NoSuperSub, Up, Dn, V, Cs, Cf, Cb, ChCbPat, Highlight, Plain,
    // special characters
    Tab, LQuote, RQuote, LDblQuote, RDblQuote, Bullet, EnDash, EmDash, EmSpace, EnSpace, QmSpace,
    // paragraph formatting
    Line, Tx, Tqr, Tqc, Par, Pard, S, Ql, Qc, Qr, Sa, Sb, Sl, SlMult, CbPat, Li, Ri, Fi, PageBB, Page, RtlPar, LtrPar,
    // tables, read as text: a row is a paragraph, its cells separated by tabs
    // (a nested table's cells too, whose text for other readers is skipped)
    TRowD, InTbl, Cell, Row, NoNestTables,
    // notes and comments, read at the end of the text, and their numbering
    Footnote, FtnAlt, ChFtn, Annotation, ChAtn,
    Header, // a header or footer of any page
    FtnNAr, FtnNAlc, FtnNAuc, FtnNRlc, FtnNRuc, AFtnNAr, AFtnNAlc, AFtnNAuc, AFtnNRlc, AFtnNRuc,
    // list labels: the label written (\listtext, \pntext), or made from the
    // paragraph's numbering (\pn, its level's in the section's \pnseclvl) or
    // its list (\ls, \ilvl) of the list table
    ListText, PnText, Pn, PnSecLvl, PnLvl, PnLvlBody, PnLvlBlt, PnRestart, PnPrev, PnDec, PnUcrm, PnLcrm, PnUcltr, PnLcltr, PnStart,
    PnF, PnTxtB, PnTxtA, Ls, Ilvl, Sect,
    ListTable, List, ListId, ListLevel, LevelNfc, LevelStartAt, LevelText, LevelNumbers, LevelFollow, LevelLegal,
    LevelNoRestart, ListName, ListOverrideTable, ListOverride, LfoLevel, ListOverrideStartAt,
    // destinations in the text
    Pict, Field, ShpPict, NonShpPict,
    // shapes: only the picture of a picture shape is read
    Shp, ShpInst, ShpRslt,
    // font and colour tables
    FCharset, Red, Green, Blue,
    // fields
    FldInst, FldRslt, DataField,
    // pictures
    PngBlip, JpegBlip, MacPict, EmfBlip, PmMetafile, WMetafile, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
    BlipTag, Sn, Sp, Sv, Bin,
};

// The word for a name such as "par"; Unknown for names the reader ignores.
RTFControlWord LookUpControlWord(std::string_view letters);
