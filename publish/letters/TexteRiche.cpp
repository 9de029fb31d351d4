/*
 * Turns RTF into a QTextDocument and back. The reader walks the bytes once, with the current
 * formats in a state copied at an opening brace and restored at the closing one. Characters gather
 * in one pending string, inserted by Vider, which has to run before a character format changes.
 * The writer walks the document twice, first to number its fonts and colours, then to write a body
 * that refers to those numbers. The page goes through properties of the root frame, set after a
 * successful read and read again by the writer.
 */
#include "publish/letters/TexteRiche.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "framework/PagesDeCode.h"

namespace zem::TexteRiche {

namespace {

// Bytes are converted with this code page whatever \ansicpg says, since the reader passes over
// that word.
constexpr int Ansi = 1252;
// Qt's line separator: it breaks the line inside a block without starting a paragraph.
constexpr char16_t SautDeLigne = 0x2028;
// The deepest nesting of groups read.
constexpr std::size_t ProfondeurMaximale = 1000;
// The size of a run that says none (\fs24, RTF's own default).
constexpr int DemiPointsParDefaut = 24;

QString DepuisAnsi(std::string_view ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

double EnPoints(int twips) { return twips / 20.0; }
int EnTwips(double points) { return static_cast<int>(std::lround(points * 20.0)); }

// ---- Reading

enum class TMode : std::uint8_t { Texte, Polices, Couleurs, Sauter };

// What a group holds: a group ends with its formats as they were when it
// began.
struct TEtat {
  // Nested groups inherit it, so a group inside a skipped one is skipped too.
  TMode Mode = TMode::Texte;
  int Police = -1;  // the font's number in the table; -1: the default font
  int DemiPoints = DemiPointsParDefaut;
  bool Gras = false, Italique = false, Souligne = false;
  int Couleur = 0, Fond = 0;  // in the colour table; 0: automatic
  QTextBlockFormat Paragraphe;
  // Kept apart from Paragraphe because each \tx adds one stop; FormatParagraphe joins the two.
  QList<QTextOption::Tab> Tabulations;
  int Saut = 1;  // the characters after \uN that stand in for it
};

// The destinations whose text is not the letter's.
bool EstDestinationIgnoree(std::string_view mot) {
  // Looked up only for a word that opens its group. A field's instruction is listed but not its
  // result, which is therefore read as text.
  static constexpr std::string_view ignorees[] = {
      "info",     "stylesheet", "pict",     "header",     "headerl",     "headerr",
      "headerf",  "footer",     "footerl",  "footerr",    "footerf",     "object",
      "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
      "colorschememapping", "latentstyles", "datastore", "filetbl", "revtbl", "footnote",
      "fldinst",  "private",    "bkmkstart", "bkmkend",   "nonshppict",  "shp",
  };
  return std::find(std::begin(ignorees), std::end(ignorees), mot) != std::end(ignorees);
}

// A reader serves for one text: Lire does not reset the tables or the pending text it leaves
// behind.
class TLecteur {
 public:
  TLecteur(std::string_view rtf, QTextDocument& document)
      : rtf_(rtf), document_(document), curseur_(&document) {}

  // True only once the outermost group has closed; what follows that brace is not read. On false
  // the document may hold part of the text, which LireRtf clears.
  bool Lire() {
    std::vector<TEtat> pile;
    TEtat etat;
    bool debutGroupe = false;
    std::size_t i = 0;
    while (i < rtf_.size()) {
      const char c = rtf_[i++];
      if (c == '{') {
        // No letter nests its groups this deep: a text that does is no letter.
        if (pile.size() >= ProfondeurMaximale) return false;
        Vider(etat);
        pile.push_back(etat);
        debutGroupe = true;
        continue;
      }
      if (c == '}') {
        if (pile.empty()) return false;
        // Inserted before the outer state comes back, or the bold word of {\b word} would take the
        // weight in force outside the group.
        Vider(etat);
        // Stores an entry that had no closing semicolon; after one that had, there is no name left
        // to store.
        if (etat.Mode == TMode::Polices) ValiderPolice();
        if (pile.size() == 1) {
          // The text's own group ends it, its last paragraph formatted as
          // the text left it.
          curseur_.setBlockFormat(FormatParagraphe(etat));
          fin_ = true;
          break;
        }
        const TMode mode = etat.Mode;
        etat = pile.back();
        pile.pop_back();
        // A font table's entries are groups of their own: the number read
        // in one goes with it.
        if (mode == TMode::Polices && etat.Mode == TMode::Polices) numeroPolice_ = -1;
        debutGroupe = false;
        continue;
      }
      // Only the token right after an opening brace can make the group a table or a skipped
      // destination.
      const bool premier = debutGroupe;
      debutGroupe = false;
      if (c == '\\') {
        if (i >= rtf_.size()) break;
        const char d = rtf_[i];
        if (std::isalpha(static_cast<unsigned char>(d))) {
          std::size_t debut = i;
          while (i < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i]))) ++i;
          const std::string_view mot = rtf_.substr(debut, i - debut);
          bool avecValeur = false;
          int valeur = 0;
          debut = i;
          if (i < rtf_.size() && (rtf_[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[i])))) {
            ++i;
            // Takes at most eleven characters, enough for a minus sign and ten digits. The clamp
            // then brings 99999999999 down to 2147483647, whatever the size of a long.
            while (i < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[i])) &&
                   i - debut < 11)
              ++i;
            valeur = static_cast<int>(
                std::clamp(std::strtol(std::string(rtf_.substr(debut, i - debut)).c_str(), nullptr, 10),
                           -2147483647L, 2147483647L));
            avecValeur = true;
          }
          // One space ends a control word and belongs to it; a second one is text.
          if (i < rtf_.size() && rtf_[i] == ' ') ++i;
          // Handled before the mode is looked at, so in skipped groups too: a picture's bytes can
          // hold braces that would upset the count of groups. A length running past the end fails
          // the read.
          if (mot == "bin") {
            // Binary data: its bytes are no text.
            const std::size_t n = avecValeur && valeur > 0 ? static_cast<std::size_t>(valeur) : 0;
            if (n > rtf_.size() - i) return false;
            i += n;
            continue;
          }
          MotDeControle(etat, mot, avecValeur, valeur, premier);
          continue;
        }
        ++i;
        switch (d) {
          // \'e9 gives 14 * 16 + 9 = 233, é in Windows-1252. When either digit is not hexadecimal,
          // both characters are consumed and nothing is added.
          case '\'': {
            if (i + 2 > rtf_.size()) return false;
            const int haut = Hexa(rtf_[i]), bas = Hexa(rtf_[i + 1]);
            i += 2;
            if (haut < 0 || bas < 0) break;
            Octet(etat, static_cast<unsigned char>(haut * 16 + bas));
            break;
          }
          case '\\':
          case '{':
          case '}':
            Octet(etat, static_cast<unsigned char>(d));
            break;
          case '*':
            if (premier) etat.Mode = TMode::Sauter;
            break;
          case '~':
            Caractere(etat, 0x00A0);
            break;
          case '_':
            Caractere(etat, u'-');
            break;
          // A backslash before a line break means \par. Of a CR LF pair, the LF is then dropped as
          // a raw line break.
          case '\n':
          case '\r':
            MotDeControle(etat, "par", false, 0, false);
            break;
          default:
            break;
        }
        continue;
      }
      if (c == '\r' || c == '\n') continue;
      Octet(etat, static_cast<unsigned char>(c));
    }
    return fin_;
  }

  TPage Page() const { return page_; }

 private:
  static int Hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // The order of the tests matters: a skipped group ignores its words, then an opening word may
  // change the mode, then the tables take their own words, and only what is left formats the text.
  // A mode set here ends with its group, when Lire restores the outer state.
  void MotDeControle(TEtat& e, std::string_view mot, bool avecValeur, int valeur, bool premier) {
    if (e.Mode == TMode::Sauter) return;
    if (premier && (mot == "fonttbl")) {
      e.Mode = TMode::Polices;
      return;
    }
    if (premier && mot == "colortbl") {
      e.Mode = TMode::Couleurs;
      couleur_ = {0, 0, 0};
      return;
    }
    if (premier && EstDestinationIgnoree(mot)) {
      e.Mode = TMode::Sauter;
      return;
    }
    if (e.Mode == TMode::Polices) {
      // A new number starts a new entry, so one left without a semicolon is stored first. Words
      // such as \fswiss fall through and are dropped.
      if (mot == "f" && avecValeur) {
        ValiderPolice();
        numeroPolice_ = valeur;
      }
      return;
    }
    if (e.Mode == TMode::Couleurs) {
      // QColor is invalid when a component lies outside 0 to 255, hence the clamp.
      const int v = std::clamp(valeur, 0, 255);
      if (mot == "red") couleur_[0] = v;
      if (mot == "green") couleur_[1] = v;
      if (mot == "blue") couleur_[2] = v;
      return;
    }
    // The characters that stand in for a \uN are not text.
    if (sauter_ > 0) {
      --sauter_;
      return;
    }
    // The pending text was read under the old value, so it is inserted before the field changes.
    // An unchanged value returns early and does not split the run.
    const auto change = [&](auto& champ, auto v) {
      if (champ == v) return;
      Vider(e);
      champ = v;
    };
    // \b and \b1 turn a format on, \b0 turns it off.
    const bool oui = !avecValeur || valeur != 0;
    if (mot == "par") {
      // The format goes on the block being ended, so a \qc read after the paragraph's words still
      // counts. The state is not reset: the next paragraph keeps it until \pard.
      Vider(e);
      curseur_.setBlockFormat(FormatParagraphe(e));
      curseur_.insertBlock();
    } else if (mot == "line") {
      Caractere(e, SautDeLigne);
    } else if (mot == "tab") {
      Caractere(e, u'\t');
    } else if (mot == "u" && avecValeur) {
      Caractere(e, static_cast<char16_t>(static_cast<std::uint16_t>(valeur)));
      sauter_ = e.Saut;
    } else if (mot == "uc" && avecValeur) {
      e.Saut = std::clamp(valeur, 0, 8);
    } else if (mot == "deff" && avecValeur) {
      policeParDefaut_ = valeur;
    } else if (mot == "plain") {
      // The first of these that changes a value inserts the pending text; the others find none.
      change(e.Police, -1);
      change(e.DemiPoints, DemiPointsParDefaut);
      change(e.Gras, false);
      change(e.Italique, false);
      change(e.Souligne, false);
      change(e.Couleur, 0);
      change(e.Fond, 0);
    } else if (mot == "f" && avecValeur) {
      change(e.Police, valeur);
    } else if (mot == "fs" && avecValeur && valeur > 0) {
      change(e.DemiPoints, std::min(valeur, 3276));
    } else if (mot == "b") {
      change(e.Gras, oui);
    } else if (mot == "i") {
      change(e.Italique, oui);
    } else if (mot == "ul") {
      change(e.Souligne, oui);
    } else if (mot == "ulnone") {
      change(e.Souligne, false);
    } else if (mot == "cf" && avecValeur) {
      change(e.Couleur, valeur);
    } else if ((mot == "highlight" || mot == "cb") && avecValeur) {
      change(e.Fond, valeur);
    } else if (mot == "pard") {
      // Needs no Vider, since the pending text takes character formats only.
      e.Paragraphe = QTextBlockFormat();
      e.Tabulations.clear();
    } else if (mot == "ql") {
      e.Paragraphe.setAlignment(Qt::AlignLeft);
    } else if (mot == "qc") {
      e.Paragraphe.setAlignment(Qt::AlignHCenter);
    } else if (mot == "qr") {
      e.Paragraphe.setAlignment(Qt::AlignRight);
    } else if (mot == "qj") {
      e.Paragraphe.setAlignment(Qt::AlignJustify);
    } else if (mot == "li" && avecValeur) {
      e.Paragraphe.setLeftMargin(EnPoints(valeur));
    } else if (mot == "ri" && avecValeur) {
      e.Paragraphe.setRightMargin(EnPoints(valeur));
    } else if (mot == "fi" && avecValeur) {
      e.Paragraphe.setTextIndent(EnPoints(valeur));
    } else if (mot == "tx" && avecValeur) {
      // Stops add up until \pard, and each is kept as a left tab whatever kind the text named.
      e.Tabulations.append(QTextOption::Tab(EnPoints(valeur), QTextOption::LeftTab));
    } else if (mot == "paperw" && avecValeur) {
      page_.Largeur = valeur;
    } else if (mot == "paperh" && avecValeur) {
      page_.Hauteur = valeur;
    } else if (mot == "margl" && avecValeur) {
      page_.Gauche = valeur;
    } else if (mot == "margr" && avecValeur) {
      page_.Droite = valeur;
    } else if (mot == "margt" && avecValeur) {
      page_.Haut = valeur;
    } else if (mot == "margb" && avecValeur) {
      page_.Bas = valeur;
    }
  }

  void Octet(TEtat& e, unsigned char octet) {
    if (e.Mode == TMode::Sauter) return;
    if (e.Mode == TMode::Polices) {
      if (octet == ';')
        ValiderPolice();
      else
        nomPolice_ += static_cast<char>(octet);
      return;
    }
    if (e.Mode == TMode::Couleurs) {
      if (octet == ';') {
        // The first semicolon closes entry 0, the automatic colour, kept as an invalid QColor.
        // With {\colortbl;\red255\green0\blue0;} entry 1 is red, which is what \cf1 asks for.
        couleurs_.push_back(couleurs_.empty() && !couleurLue_
                                ? QColor()
                                : QColor(couleur_[0], couleur_[1], couleur_[2]));
        couleur_ = {0, 0, 0};
        couleurLue_ = true;
      }
      return;
    }
    if (sauter_ > 0) {
      --sauter_;
      return;
    }
    const char16_t u = PagesDeCode::CaractereUnicode(octet, Ansi);
    if (u < 0x20 && u != u'\t') return;
    Caractere(e, u);
  }

  void Caractere(TEtat& e, char16_t c) {
    // Lire sends \~ and \_ here in any mode, so those met in a table or a skipped group stop here.
    if (e.Mode != TMode::Texte) return;
    enAttente_.append(QChar(c));
  }

  // Stores a name only when a number came with it, and clears both in either case, so that a
  // second call does no harm. A number defined twice keeps its last name.
  void ValiderPolice() {
    const std::size_t debut = nomPolice_.find_first_not_of(' ');
    if (numeroPolice_ >= 0 && debut != std::string::npos) {
      std::string nom = nomPolice_.substr(debut);
      while (!nom.empty() && nom.back() == ' ') nom.pop_back();
      polices_[numeroPolice_] = DepuisAnsi(nom);
    }
    nomPolice_.clear();
    numeroPolice_ = -1;
  }

  // A number missing from the table falls back to the default font. If that is missing too, the
  // result is empty and Vider sets no family. The lookup is made on insertion, so the font table
  // has to come before the text.
  QString Famille(int police) const {
    auto p = polices_.find(police < 0 ? policeParDefaut_ : police);
    if (p == polices_.end()) p = polices_.find(policeParDefaut_);
    return p == polices_.end() ? QString() : p->second;
  }

  QColor Couleur(int n) const {
    return n > 0 && static_cast<std::size_t>(n) < couleurs_.size() ? couleurs_[n] : QColor();
  }

  // The text waiting, inserted with the formats it was read under.
  void Vider(const TEtat& e) {
    if (enAttente_.isEmpty()) return;
    QTextCharFormat f;
    const QString famille = Famille(e.Police);
    if (!famille.isEmpty()) f.setFontFamilies({famille});
    f.setFontPointSize(e.DemiPoints / 2.0);
    f.setFontWeight(e.Gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(e.Italique);
    f.setFontUnderline(e.Souligne);
    // An invalid colour leaves the brush unset, which CouleurDe reads as no colour, so nothing is
    // written back for it.
    if (const QColor c = Couleur(e.Couleur); c.isValid()) f.setForeground(c);
    if (const QColor c = Couleur(e.Fond); c.isValid()) f.setBackground(c);
    curseur_.insertText(enAttente_, f);
    enAttente_.clear();
  }

  static QTextBlockFormat FormatParagraphe(const TEtat& e) {
    QTextBlockFormat f = e.Paragraphe;
    if (!e.Tabulations.isEmpty()) f.setTabPositions(e.Tabulations);
    return f;
  }

  // A view: the caller's bytes must outlive the reader.
  std::string_view rtf_;
  QTextDocument& document_;
  QTextCursor curseur_;
  // Holds only characters read under the same character formats.
  QString enAttente_;
  std::map<int, QString> polices_;
  int policeParDefaut_ = 0;
  int numeroPolice_ = -1;
  std::string nomPolice_;
  std::vector<QColor> couleurs_;
  std::array<int, 3> couleur_{};
  bool couleurLue_ = false;
  int sauter_ = 0;
  bool fin_ = false;
  TPage page_;
};

// ---- Writing

QString FamilleDe(const QTextCharFormat& f, const QTextDocument& document) {
  const QStringList familles = f.fontFamilies().toStringList();
  if (!familles.isEmpty() && !familles.front().isEmpty()) return familles.front();
  return document.defaultFont().family();
}

int DemiPointsDe(const QTextCharFormat& f, const QTextDocument& document) {
  // Zero when the run sets no size; the default font's own size is -1 when it was set in pixels,
  // hence the second test.
  double points = f.fontPointSize();
  if (points <= 0) points = document.defaultFont().pointSizeF();
  if (points <= 0) return DemiPointsParDefaut;
  return static_cast<int>(std::lround(points * 2));
}

QColor CouleurDe(const QTextCharFormat& f, int propriete) {
  if (!f.hasProperty(propriete)) return QColor();
  const QBrush b = f.brushProperty(propriete);
  return b.style() == Qt::NoBrush ? QColor() : b.color();
}

class TRedacteur {
 public:
  explicit TRedacteur(const QTextDocument& document) : document_(document) {}

  std::string Ecrire() {
    // The tables first: fonts and colours in the order the text uses them.
    for (QTextBlock b = document_.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        Police(FamilleDe(f, document_));
        Couleur(CouleurDe(f, QTextFormat::ForegroundBrush));
        Couleur(CouleurDe(f, QTextFormat::BackgroundBrush));
      }
    // A document without text still needs a font 0, which \deff0 names.
    if (polices_.isEmpty()) Police(document_.defaultFont().family());
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (int n = 0; n < polices_.size(); ++n) {
      r += "{\\f" + std::to_string(n) + ' ';
      Texte(r, polices_[n], false);
      r += ";}";
    }
    // The lone semicolon writes the empty entry 0, so the first colour of couleurs_ is number 1.
    r += "}{\\colortbl;";
    for (const QColor& c : couleurs_)
      r += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
           std::to_string(c.blue()) + ';';
    r += "}\n";
    const TPage p = PageDe(document_);
    r += "\\paperw" + std::to_string(p.Largeur) + "\\paperh" + std::to_string(p.Hauteur) +
         "\\margl" + std::to_string(p.Gauche) + "\\margr" + std::to_string(p.Droite) + "\\margt" +
         std::to_string(p.Haut) + "\\margb" + std::to_string(p.Bas) + '\n';
    for (QTextBlock b = document_.begin(); b.isValid(); b = b.next()) {
      Paragraphe(r, b.blockFormat());
      for (auto it = b.begin(); !it.atEnd(); ++it) Fragment(r, it.fragment());
      // The reader opens a new block at each \par, so one after the last paragraph would add an
      // empty paragraph on the next read.
      if (b.next().isValid()) r += "\\par\n";
    }
    r += '}';
    return r;
  }

 private:
  // Numbers are places in the list, which only grows, so those given while filling the tables
  // still hold when the body is written.
  int Police(const QString& famille) {
    const int n = static_cast<int>(polices_.indexOf(famille));
    if (n >= 0) return n;
    polices_.append(famille);
    return static_cast<int>(polices_.size() - 1);
  }
  // The colour's number in the table; 0 for none.
  int Couleur(const QColor& c) {
    if (!c.isValid()) return 0;
    // The table has no transparency: colours that differ only in alpha share one entry.
    const QColor opaque(c.red(), c.green(), c.blue());
    const auto it = std::find(couleurs_.begin(), couleurs_.end(), opaque);
    if (it != couleurs_.end()) return static_cast<int>(it - couleurs_.begin()) + 1;
    couleurs_.push_back(opaque);
    return static_cast<int>(couleurs_.size());
  }

  static void Longueur(std::string& r, const char* mot, double points) {
    const int twips = EnTwips(points);
    // Zero is what \pard restores, so it is left out; 0.02 point rounds to zero twips and is left
    // out too.
    if (twips != 0) r += std::string("\\") + mot + std::to_string(twips);
  }

  static void Paragraphe(std::string& r, const QTextBlockFormat& f) {
    // Resets the paragraph formats, which the reader would otherwise carry over from the paragraph
    // before.
    r += "\\pard";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a == Qt::AlignHCenter)
      r += "\\qc";
    else if (a == Qt::AlignRight)
      r += "\\qr";
    else if (a == Qt::AlignJustify)
      r += "\\qj";
    Longueur(r, "li", f.leftMargin());
    Longueur(r, "ri", f.rightMargin());
    Longueur(r, "fi", f.textIndent());
    for (const QTextOption::Tab& t : f.tabPositions())
      r += "\\tx" + std::to_string(EnTwips(t.position));
  }

  void Fragment(std::string& r, const QTextFragment& fragment) {
    const QTextCharFormat f = fragment.charFormat();
    // Each run has its own group, so its formats end at the brace and none has to be switched off.
    r += "{\\f" + std::to_string(Police(FamilleDe(f, document_))) + "\\fs" +
         std::to_string(DemiPointsDe(f, document_));
    // DemiBold and heavier become bold; the reader gives back only Normal or Bold.
    if (f.fontWeight() > QFont::Medium) r += "\\b";
    if (f.fontItalic()) r += "\\i";
    if (f.fontUnderline()) r += "\\ul";
    if (const int c = Couleur(CouleurDe(f, QTextFormat::ForegroundBrush)); c != 0)
      r += "\\cf" + std::to_string(c);
    if (const int c = Couleur(CouleurDe(f, QTextFormat::BackgroundBrush)); c != 0)
      r += "\\highlight" + std::to_string(c);
    // Ends the last control word: without it, \fs24 before the text 12 would read as \fs2412.
    r += ' ';
    Texte(r, fragment.text(), true);
    r += '}';
  }

  // A text in RTF: ASCII as it is (the three special characters escaped),
  // the rest of Windows-1252 as \'xx, any other character as \uN?.
  static void Texte(std::string& r, const QString& texte, bool controles) {
    static constexpr char hexa[] = "0123456789abcdef";
    for (const QChar q : texte) {
      const char16_t c = q.unicode();
      if (c == u'\\' || c == u'{' || c == u'}') {
        r += '\\';
        r += static_cast<char>(c);
      } else if (controles && c == u'\t') {
        // The space keeps the word apart from the text: a tab before "le" would otherwise read as
        // \table.
        r += "\\tab ";
      } else if (controles && c == SautDeLigne) {
        r += "\\line ";
      } else if (c >= 0x20 && c < 0x7F) {
        r += static_cast<char>(c);
      } else if (c < 0x20 || c == 0x7F) {
        // A control character is no text of a letter.
      } else if (const int o = PagesDeCode::OctetDepuisUnicode(c, Ansi); o >= 0x80) {
        r += "\\'";
        r += hexa[o >> 4];
        r += hexa[o & 15];
      } else {
        r += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + '?';
      }
    }
  }

  const QTextDocument& document_;
  QStringList polices_;
  std::vector<QColor> couleurs_;
};

}  // namespace

TPage PageDe(const QTextDocument& document) {
  const QTextFrameFormat f = document.rootFrame()->frameFormat();
  TPage p;
  // One property answers for the six, because FixerPage sets them together.
  if (!f.hasProperty(ProprietePage)) return p;
  p.Largeur = f.intProperty(ProprietePage);
  p.Hauteur = f.intProperty(ProprietePage + 1);
  p.Gauche = f.intProperty(ProprietePage + 2);
  p.Droite = f.intProperty(ProprietePage + 3);
  p.Haut = f.intProperty(ProprietePage + 4);
  p.Bas = f.intProperty(ProprietePage + 5);
  return p;
}

void FixerPage(QTextDocument& document, const TPage& page) {
  QTextFrameFormat f = document.rootFrame()->frameFormat();
  // The order is that of the offsets PageDe reads, from 0 for the width to 5 for the bottom
  // margin.
  const int valeurs[] = {page.Largeur, page.Hauteur, page.Gauche,
                         page.Droite,  page.Haut,    page.Bas};
  for (int i = 0; i < 6; ++i) f.setProperty(ProprietePage + i, valeurs[i]);
  // frameFormat returned a copy, so the changes count only once it is set back.
  document.rootFrame()->setFrameFormat(f);
}

bool LireRtf(std::string_view rtf, QTextDocument& document) {
  document.clear();
  // A shorter text fails the comparison too. Past this test the first byte is a brace, so Lire
  // starts by opening the outermost group.
  if (rtf.substr(0, 5) != "{\\rtf") return false;
  TLecteur lecteur(rtf, document);
  if (!lecteur.Lire()) {
    document.clear();
    return false;
  }
  FixerPage(document, lecteur.Page());
  return true;
}

std::string EcrireRtf(const QTextDocument& document) { return TRedacteur(document).Ecrire(); }

}  // namespace zem::TexteRiche
