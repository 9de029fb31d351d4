// The letters' rich text: a body written by hand in RTF read into its text
// and formats, what the reader passes over, a letter's text written and read
// back the same bytes, and texts that are no RTF.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <string>
#include <vector>

#include "framework/PagesDeCode.h"
#include "publish/letters/TexteRiche.h"

namespace zem::tests {
namespace {

namespace TR = TexteRiche;

// Comparing a QString with a plain literal reads the literal as UTF-8, so accented text goes
// through this ANSI conversion first. Pure ASCII literals are compared directly.
QString Q(std::string_view ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

// A fragment's text and formats, as the test states them.
struct Fragment {
  QString texte;
  QString famille;
  double points;
  bool gras, italique, souligne;
  // Invalid when the run sets no foreground, which is how the tests tell "no colour" from black.
  QColor couleur;
};

// Qt keeps neighbouring characters of equal format in one fragment, so each entry marks a change
// of format and the number of entries is itself worth checking. Only the first font family is
// kept, and a run without one gives an empty string.
std::vector<Fragment> Fragments(const QTextBlock& b) {
  std::vector<Fragment> r;
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextCharFormat f = it.fragment().charFormat();
    const QStringList familles = f.fontFamilies().toStringList();
    r.push_back({it.fragment().text(), familles.isEmpty() ? QString() : familles.front(),
                 f.fontPointSize(), f.fontWeight() == QFont::Bold, f.fontItalic(),
                 f.fontUnderline(),
                 f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor()});
  }
  return r;
}

// The margins all differ, so two swapped fields would show. The colour table opens with an empty
// entry, which makes \cf1 the red one, and \f9 is deliberately absent from the font table.
const char* const CorpsEcritALaMain =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
    "{\\*\\generator Un traitement de texte;}{\\info{\\title Lettre}{\\author M. X}}"
    "{\\stylesheet{\\s0 Normal;}}"
    "\\paperw11906\\paperh16838\\margl1000\\margr900\\margt800\\margb700\n"
    "\\pard\\qc\\li567\\ri283\\fi-142\\tx1134\\tx5670 {\\f1\\fs20\\b Bonjour}"
    "{\\i  Caf\\'e9 \\u8364? 5}\\par\n"
    "\\pard\\qr{\\cf1\\ul rouge}\\line fin\\tab x{\\*\\unknown ignor\\'e9}"
    "{\\fs28\\highlight2 \\{ \\} \\\\}\\par\n"
    "\\pard\\qj\\plain {\\f9 police inconnue}}";

TEST(TexteRiche, ABodyWrittenByHandIsReadIntoItsTextAndFormats) {
  QTextDocument d;
  ASSERT_TRUE(TR::LireRtf(CorpsEcritALaMain, d));
  // Two \par separate three paragraphs; the last one ends with the outer group and needs no \par
  // of its own.
  ASSERT_EQ(d.blockCount(), 3);
  const QTextBlock b0 = d.begin(), b1 = b0.next(), b2 = b1.next();

  const std::vector<Fragment> f0 = Fragments(b0);
  ASSERT_EQ(f0.size(), 2u);
  EXPECT_EQ(f0[0].texte, "Bonjour");
  EXPECT_EQ(f0[0].famille, "Times New Roman");
  // \fs counts half-points, so \fs20 is 10 points.
  EXPECT_EQ(f0[0].points, 10.0);
  EXPECT_TRUE(f0[0].gras);
  EXPECT_FALSE(f0[0].italique);
  EXPECT_EQ(f0[1].texte, Q(" Café € 5"));
  EXPECT_EQ(f0[1].famille, "Arial");
  // The \fs20 ended with its group, so this run falls back to RTF's default of 24 half-points.
  EXPECT_EQ(f0[1].points, 12.0);
  EXPECT_FALSE(f0[1].gras);
  EXPECT_TRUE(f0[1].italique);
  const QTextBlockFormat p0 = b0.blockFormat();
  EXPECT_EQ(p0.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Paragraph measures are in twips, 20 to a point: 567 / 20 = 28.35, 283 / 20 = 14.15 and -142 /
  // 20 = -7.1. The tab stops follow the same rule.
  EXPECT_DOUBLE_EQ(p0.leftMargin(), 28.35);
  EXPECT_DOUBLE_EQ(p0.rightMargin(), 14.15);
  EXPECT_DOUBLE_EQ(p0.textIndent(), -7.1);
  ASSERT_EQ(p0.tabPositions().size(), 2);
  EXPECT_DOUBLE_EQ(p0.tabPositions()[0].position, 56.7);
  EXPECT_DOUBLE_EQ(p0.tabPositions()[1].position, 283.5);

  // The unknown group is skipped whole; a line break stays in the paragraph.
  EXPECT_EQ(b1.text(), QString::fromStdU16String(u"rouge\u2028fin\tx{ } \\"));
  const std::vector<Fragment> f1 = Fragments(b1);
  ASSERT_GE(f1.size(), 3u);
  EXPECT_EQ(f1[0].texte, "rouge");
  EXPECT_EQ(f1[0].couleur, QColor(255, 0, 0));
  EXPECT_TRUE(f1[0].souligne);
  // \cf1 was confined to its group, so the text after it has no foreground at all, not a black
  // one.
  EXPECT_FALSE(f1[1].couleur.isValid());
  EXPECT_EQ(f1.back().points, 14.0);
  EXPECT_EQ(b1.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  // \pard drops the first paragraph's two tab stops.
  EXPECT_TRUE(b1.blockFormat().tabPositions().isEmpty());

  // A font the table lacks is the default one.
  EXPECT_EQ(b2.text(), "police inconnue");
  EXPECT_EQ(Fragments(b2)[0].famille, "Arial");
  EXPECT_EQ(b2.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);

  // Unlike the paragraph measures, the page stays in twips, exactly as the RTF states it.
  const TR::TPage page = TR::PageDe(d);
  EXPECT_EQ(page.Largeur, 11906);
  EXPECT_EQ(page.Hauteur, 16838);
  EXPECT_EQ(page.Gauche, 1000);
  EXPECT_EQ(page.Droite, 900);
  EXPECT_EQ(page.Haut, 800);
  EXPECT_EQ(page.Bas, 700);
}

TEST(TexteRiche, ALetterWrittenReadAndWrittenAgainIsTheSameBytes) {
  // A letter made through the document, then the body written by hand.
  QTextDocument d;
  QTextCursor c(&d);
  QTextCharFormat titre;
  titre.setFontFamilies({"Liberation Serif"});
  titre.setFontPointSize(16);
  titre.setFontWeight(QFont::Bold);
  titre.setForeground(QColor(0, 0, 128));
  c.insertText(Q("Convocation au conseil de classe du 3e trimestre"), titre);
  QTextBlockFormat p;
  p.setAlignment(Qt::AlignJustify);
  p.setLeftMargin(36);
  p.setTabPositions({QTextOption::Tab(120, QTextOption::LeftTab)});
  c.insertBlock(p);
  QTextCharFormat corps;
  // Half a point still fits RTF's whole numbers: 10.5 points is \fs21.
  corps.setFontPointSize(10.5);
  corps.setFontItalic(true);
  corps.setBackground(QColor(255, 255, 0));
  c.insertText(QString::fromStdU16String(u"Madame, Monsieur,\u2028«NomEleve»\tœuvre ω {x} \\ €"), corps);
  c.insertBlock();
  c.insertBlock();
  QTextCharFormat souligne;
  souligne.setFontUnderline(true);
  c.insertText("Le principal", souligne);
  TR::FixerPage(d, {11906, 16838, 1134, 1134, 850, 850});

  // The second writing is compared with the first, not with the starting text: the handwritten
  // body holds groups the reader drops, so it can't come back byte for byte.
  for (const std::string& depart : {TR::EcrireRtf(d), std::string(CorpsEcritALaMain)}) {
    QTextDocument relu;
    ASSERT_TRUE(TR::LireRtf(depart, relu));
    const std::string ecrit = TR::EcrireRtf(relu);
    QTextDocument encore;
    ASSERT_TRUE(TR::LireRtf(ecrit, encore));
    EXPECT_EQ(TR::EcrireRtf(encore), ecrit);
    EXPECT_EQ(encore.toPlainText(), relu.toPlainText());
  }
  const std::string ecrit = TR::EcrireRtf(d);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(ecrit.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
  // Windows-1252 as \'xx, the rest as \uN?.
  EXPECT_NE(ecrit.find("\\'9cuvre \\u969? \\{x\\} \\\\ \\'80"), std::string::npos) << ecrit;
  EXPECT_NE(ecrit.find("\\line \\'abNomEleve\\'bb\\tab "), std::string::npos) << ecrit;
  QTextDocument relu;
  ASSERT_TRUE(TR::LireRtf(ecrit, relu));
  EXPECT_EQ(relu.toPlainText(), d.toPlainText());
  // Title, body, the empty paragraph left by two insertBlock calls in a row, and the signature.
  EXPECT_EQ(relu.blockCount(), 4);
  EXPECT_EQ(TR::PageDe(relu).Haut, 850);
}

TEST(TexteRiche, ATextThatIsNoRtfLeavesAnEmptyDocument) {
  // In turn: nothing, no RTF header, an outer group left open, an inner group closed but not the
  // outer one, a \' escape cut before its digits, and braces alone.
  const char* const cas[] = {
      "", "Bonjour", "{\\rtf1 pas fermé", "{\\rtf1 {\\b groupe}", "{\\rtf1 fin\\'", "}}}{",
  };
  for (const char* texte : cas) {
    SCOPED_TRACE(texte);
    QTextDocument d;
    // Filled beforehand, so that an empty document afterwards proves a failed reading clears the
    // old text.
    d.setPlainText("avant");
    EXPECT_FALSE(TR::LireRtf(texte, d));
    EXPECT_TRUE(d.isEmpty());
  }
  // Groups nested past any letter's depth, binary data longer than the text.
  for (const std::string& texte :
       {"{\\rtf1 " + std::string(5000, '{') + "x" + std::string(5001, '}'),
        std::string("{\\rtf1 {\\*\\blipuid x}\\bin99 ab}")}) {
    // The 5001 opening braces are matched by 5001 closing ones, so only the depth can cause the
    // refusal. In the other text \bin99 announces more bytes than remain.
    QTextDocument d;
    EXPECT_FALSE(TR::LireRtf(texte, d));
  }
  // Binary data is passed over, whatever its bytes.
  {
    QTextDocument d;
    // The four bytes after "\bin4 " are }{\} and the next brace closes \pict. Counting them as
    // braces would unbalance the groups and lose the b.
    EXPECT_TRUE(TR::LireRtf("{\\rtf1 a{\\pict\\bin4 }{\\}}b}", d));
    EXPECT_EQ(d.toPlainText(), "ab");
  }
  // Groups closed too soon end the text; what follows is not read.
  QTextDocument d;
  EXPECT_TRUE(TR::LireRtf("{\\rtf1 un}deux", d));
  EXPECT_EQ(d.toPlainText(), "un");
}

}  // namespace
}  // namespace zem::tests
