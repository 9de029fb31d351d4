#pragma once
// The body of a letter file: rich text in RTF, held in a QTextDocument.
//
// Qt's document reads and writes no RTF, so the letters have their own
// reader and writer for what a letter holds: fonts and sizes, bold, italic,
// underline, the text and background colours, alignment, left, right and
// first-line indents, tab stops, the page's size and margins, paragraphs
// and line breaks, and characters as \'xx (Windows-1252) or \uN. Groups
// the reader does not know as text ({\*\...}, the information block, the
// style sheet, pictures, headers and footers) are skipped whole, and a
// control word it does not know is passed over.
//
// The writer writes only what the reader reads, in one fixed form, so that
// a body read and written again is the same bytes:
//
//   {\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}...}{\colortbl;\red..;}
//   \paperwN\paperhN\marglN\margrN\margtN\margbN
//   \pard[\qc|\qr|\qj][\liN][\riN][\fiN][\txN...]{\fN\fsN[\b][\i][\ul][\cfN][\highlightN] text}...\par
//   ...the last paragraph without \par}
//
// Lengths are kept in the document in points (twips / 20): the indents and
// tab stops of the paragraphs, and the page's size and margins in the root
// frame's properties (PageLargeur...), which the print lays out from.

#include <QTextDocument>
#include <QTextFormat>

#include <string>
#include <string_view>

namespace zem::TexteRiche {

// The page of a letter in twips; A4 with 2.5 cm margins unless the text
// says otherwise.
struct TPage {
  int Largeur = 11906, Hauteur = 16838;
  int Gauche = 1417, Droite = 1417, Haut = 1417, Bas = 1417;
};
inline constexpr int ProprietePage = QTextFormat::UserProperty + 0x100;

// The page stored in a document (the default page when none is).
TPage PageDe(const QTextDocument& document);
void FixerPage(QTextDocument& document, const TPage& page);

// Replaces the document's content with the RTF text; false (the document
// then empty) when the text is no RTF (it must begin with "{\rtf") or its
// groups are not closed.
bool LireRtf(std::string_view rtf, QTextDocument& document);
// The document as RTF.
std::string EcrireRtf(const QTextDocument& document);

}  // namespace zem::TexteRiche
