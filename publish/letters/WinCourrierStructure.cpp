/*
 * Loads, saves, merges and prints letters, each a binary header followed by an RTF body held in a
 * QTextDocument. A load picks the folder from the name's extension, decodes the header by its
 * version and hands the rest to the RTF reader. A save goes the other way, in the newest header
 * layout, through a work file renamed into place. Sent letters take their file names from a
 * process-wide numbering, which a successful save brings up to date. In between, tags are replaced
 * and an address block inserted in the document itself, while printing lays out a copy of it.
 * Without a document a load stops after the header and a save throws.
 */
#include "publish/letters/WinCourrierStructure.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "framework/Crochets.h"
#include "framework/Exceptions.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/PagesDeCode.h"
#include "model/relations/ImageBitmap.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinLettreType.h"
#include "print/framework/vclprint.h"
#include "publish/letters/TexteRiche.h"
#include "publish/mail/CourrierHTML.h"
#include "store/OctetsFichier.h"

// Qt's resolution of the screen, by which its text layout scales the
// lengths of a paragraph (exported by Qt Gui, declared in its private
// headers).
Q_GUI_EXPORT int qt_defaultDpiX();

namespace zem {

namespace {

// Some of these texts do more than show on screen. The first names the sent-letters folder, so
// another translation makes another folder, and the three shortcut texts are compared by their
// first character with the key typed.
const Traduction::TTexte Textes[] = {
    {"WinCourrierStructureRepCourrierEnvoyes", "Courriers envoyés"},
    {"WinCourrierStructureProfesseurCourt", "Prof."},
    {"WinCourrierStructureResponsableCourt", "Resp."},
    {"WinCourrierStructureEleveCourt", "Élève"},
    {"WinCourrierStructureProfesseurLong", "Professeur"},
    {"WinCourrierStructureResponsableLong", "Responsable"},
    {"WinCourrierStructureEleveLong", "Élève"},
    {"WinCourrierStructureNomParDefaut", "Courrier"},
    {"WinCourrierStructureSujetCourriel", "Email ZEM"},
    {"WinCourrierStructureRaccourciGras", "G"},
    {"WinCourrierStructureRaccourciItalique", "I"},
    {"WinCourrierStructureRaccourciSouligne", "S"},
    {"WinCourrierStructureEnregistrementImpossible",
     "Le courrier \"%s\" n'a pas pu être enregistré."},
};

QString DepuisAnsi(std::string_view ansi) {
  return QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(ansi));
}

// Where each version of the header keeps its fields.
struct TDispositionEntete {
  // Taille is the header's length and Capacite the longest label; the others, Version aside, are
  // byte offsets from the start of the file. Libelle points at a length byte with the characters
  // after it: in version 101 the length is at 272, the 40 characters fill 273 to 312, and Type
  // follows at 313.
  std::uint32_t Version, Taille, Libelle, Capacite, Type, Categorie, Entete, Cadre, Date,
      Modifiable;
};
// The first entry is the layout that EcrireEntete writes, so a newer version goes in front. An
// older entry must stay as long as its letters are to be read.
constexpr TDispositionEntete Dispositions[] = {
    {101, 336, 272, 40, 313, 314, 315, 316, 320, 328},
    {100, 320, 272, 24, 297, 298, 299, 300, 304, 312},
};
constexpr std::size_t DebutReserve = 4;

// The largest letter read: a letter is a few pages of text.
constexpr std::uintmax_t TailleMaximale = 64u << 20;

// A value past the list gives an empty text, so a byte read from a file can be passed unchecked.
std::string TexteSelon(std::uint8_t valeur, std::initializer_list<const char*> cles) {
  if (valeur >= cles.size()) return std::string();
  return Traduction::Traduire(cles.begin()[valeur]);
}

// An error in the first test counts as not found and leaves the answer to the second.
bool Existe(const std::string& chemin) {
  std::error_code e;
  return std::filesystem::exists(FIO::VersChemin(chemin), e) || FIO::EntreeExiste(chemin);
}

// The characters a file name cannot hold (those the editor refuses, and
// every control character) taken out.
std::string NomDeFichierPropre(std::string_view libelle) {
  std::string r;
  for (const char c : libelle) {
    // The cast keeps accented ANSI letters: as a signed char, a byte from 0x80 up would be
    // negative and fall under the control characters. The control test also comes before strchr,
    // which would find a zero byte at the end of its list.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::strchr("\\/:*?\"<>|", c)) continue;
    r += c;
  }
  // Dots alone would name the folder or its parent.
  if (r.find_first_not_of('.') == std::string::npos) r.clear();
  return r;
}

std::string Majuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// The folder of a letter file by its name: an archive name goes to the
// sent letters.
std::string CheminDuCourrier(std::string_view nom, bool archive) {
  return WinCourrierEnvoye::CheminFichierArchive(
      archive ? WinCourrierStructure::DossierCourriersEnvoyes()
              : WinCourrierStructure::DossierCourrier(),
      nom);
}

[[noreturn]] void EchecEnregistrement(std::string_view nom) {
  throw EInOutError(
      Traduction::TraduireFormat("WinCourrierStructureEnregistrementImpossible", std::string(nom)));
}

// The bytes written to a work file beside the path, flushed, then renamed
// over it (or, when `remplacer` is false, put there only if no file is).
bool EcrireSur(const std::string& chemin, const std::string& octets, bool remplacer) {
  // The work file stands in the same folder because a rename replaces a file in one step only
  // within one file system. A reader thus finds the old letter or the whole new one, and a work
  // file left by an interrupted save is truncated and used again.
  const std::filesystem::path final = FIO::VersChemin(chemin);
  std::filesystem::path travail = final;
  travail += ".~tmp";
  const int fd = open(travail.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t ecrits = 0;
  bool ok = true;
  // write may take fewer bytes than asked, so the loop goes on from where it stopped.
  while (ok && ecrits < octets.size()) {
    const ssize_t n = write(fd, octets.data() + ecrits, octets.size() - ecrits);
    if (n <= 0) ok = false;
    else ecrits += static_cast<std::size_t>(n);
  }
  // The bytes are flushed before the rename, so that the final name does not come to stand for
  // contents still unwritten. close is called first in its expression so that the descriptor is
  // released even after a failed write.
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok)
    ok = remplacer ? rename(travail.c_str(), final.c_str()) == 0
                   : renameat2(AT_FDCWD, travail.c_str(), AT_FDCWD, final.c_str(),
                               RENAME_NOREPLACE) == 0;
  // When the rename is refused, because it failed or because the name is taken and must not be
  // replaced, the work file is removed and the file already there is left as it was.
  if (!ok) unlink(travail.c_str());
  return ok;
}

// The numbering of the letters archived in a sent-letters folder: the
// highest number of each archive extension (by kind of addressee) found by
// the last listing of the folder, and raised by each letter archived since,
// with the folder's modification time once that letter was written. While
// the folder keeps that time nothing else was added to it or removed from
// it, whoever did it, and the next number follows without listing it
// again; any other change (a letter deleted, a file copied in, another
// folder, another base's letters) lists it again.
struct TNumerotationArchives {
  std::string Dossier;
  std::filesystem::file_time_type Date{};
  // Indexed by kind of addressee: 0 teacher, 1 guardian, 2 student. 0 means that no letter of that
  // kind was found, so its first number is 1.
  std::uint32_t Derniers[3] = {0, 0, 0};
  // True only after a complete listing of a folder whose time could be read. While false, the next
  // archive name starts with a listing.
  bool Connue = false;
};

TNumerotationArchives& Numerotation() {
  static TNumerotationArchives n;
  return n;
}

// The archive number of a name: eight digits before its first dot, an
// archive extension whatever its case ("00000012.aco" gives 12 and the
// kind 2); false for any other name.
bool NumeroArchive(std::string_view nom, std::uint32_t& numero, int& genre) {
  if (nom.find('.') != 8 || nom.size() < 12) return false;
  const std::string extension = Majuscules(nom.substr(nom.size() - 4));
  genre = -1;
  for (int g = 0; g < 3; ++g)
    if (extension == TWinCourrier::ExtensionArchive(static_cast<std::uint8_t>(g))) genre = g;
  if (genre < 0) return false;
  numero = 0;
  // Eight digits give at most 99999999, which fits the 32 bits without overflow.
  for (std::size_t i = 0; i < 8; ++i) {
    if (nom[i] < '0' || nom[i] > '9') return false;
    numero = numero * 10 + static_cast<std::uint32_t>(nom[i] - '0');
  }
  return true;
}

std::optional<std::filesystem::file_time_type> DateDossier(const std::filesystem::path& dossier) {
  std::error_code e;
  const std::filesystem::file_time_type date = std::filesystem::last_write_time(dossier, e);
  if (e) return std::nullopt;
  return date;
}

// The folder listed: its time taken first, so that a change made while it
// is listed lists it again the next time.
void ListerArchives(const std::string& dossierTexte) {
  // The state is reset before the listing, so numbers of another folder cannot linger. A folder
  // that is missing gives zeros and leaves Connue false: the first letter gets number 1, and the
  // folder is listed again for the next one.
  TNumerotationArchives& n = Numerotation();
  const std::filesystem::path dossier = FIO::VersChemin(dossierTexte);
  const std::optional<std::filesystem::file_time_type> date = DateDossier(dossier);
  n = TNumerotationArchives{};
  n.Dossier = dossierTexte;
  std::error_code e;
  for (auto it = std::filesystem::directory_iterator(dossier, e);
       !e && it != std::filesystem::directory_iterator(); it.increment(e)) {
    std::uint32_t numero = 0;
    int genre = 0;
    if (NumeroArchive(FIO::DepuisChemin(it->path().filename()), numero, genre))
      n.Derniers[genre] = std::max(n.Derniers[genre], numero);
  }
  n.Connue = !e && date.has_value();
  if (date) n.Date = *date;
}

// A letter archived under a name this numbering gave: its number is the
// last of its kind, and the folder's time the one it now has.
void NoterArchive(const std::string& dossierTexte, std::string_view nom) {
  // To be called once the file is in place, since creating and renaming it change the folder's
  // time; taken earlier, the time would differ at the next letter and force a listing. If the
  // numbering is unknown or is that of another folder, nothing is noted and the next request
  // lists.
  TNumerotationArchives& n = Numerotation();
  std::uint32_t numero = 0;
  int genre = 0;
  if (!n.Connue || n.Dossier != dossierTexte || !NumeroArchive(nom, numero, genre)) return;
  const std::optional<std::filesystem::file_time_type> date =
      DateDossier(FIO::VersChemin(dossierTexte));
  if (!date) {
    n.Connue = false;
    return;
  }
  n.Derniers[genre] = std::max(n.Derniers[genre], numero);
  n.Date = *date;
}

}  // namespace

namespace WinCourrierStructure {

std::string DossierCourrier() { return WinLettreType::DossierLettresTypes(); }

std::string DossierCourriersEnvoyes() {
  return FIO::JoindreChemin(FIO::DossierProgramme(),
                            Traduction::Traduire("WinCourrierStructureRepCourrierEnvoyes")) +
         FIO::Separateur;
}

void CreerRepertoires() {
  FIO::CreerRepertoires(DossierCourrier());
  FIO::CreerRepertoires(DossierCourriersEnvoyes());
}

// Picks the layout by the version in the first four bytes. On a short buffer or an unknown version
// it returns false and leaves the caller's header untouched, as the fields are gathered in a local
// copy first.
bool LireEntete(const std::uint8_t* octets, std::size_t taille, TEnteteCourrier& entete) {
  if (taille < 4) return false;
  const std::uint32_t version = OctetsFichier::Lire32(octets);
  for (const TDispositionEntete& d : Dispositions) {
    if (d.Version != version) continue;
    // This one test covers the offsets used below, which all lie inside the layout's length.
    if (taille < d.Taille) return false;
    TEnteteCourrier e;
    e.Version = version;
    std::memcpy(e.Reserve.data(), octets + DebutReserve, e.Reserve.size());
    // The length byte comes from the file and is cut to the layout's capacity: a version 100
    // header announcing 30 characters yields 24, and the read does not run into the type byte.
    const std::size_t longueur = std::min<std::size_t>(octets[d.Libelle], d.Capacite);
    e.Libelle = std::string_view(reinterpret_cast<const char*>(octets + d.Libelle + 1), longueur);
    e.TypeDestinataire = octets[d.Type];
    e.Categorie = octets[d.Categorie];
    e.AvecEntete = octets[d.Entete] != 0;
    e.AvecCadreAdresse = octets[d.Cadre] != 0;
    e.DateCreation = std::bit_cast<double>(OctetsFichier::Lire64(octets + d.Date));
    e.Modifiable = octets[d.Modifiable] != 0;
    entete = e;
    return true;
  }
  return false;
}

// Writes the first layout whatever version the header was read from. The buffer starts at zero, so
// the gaps between fields (317 to 319 and 329 to 335) have a fixed content, and the reserved bytes
// read from a letter go back as they were.
std::vector<std::uint8_t> EcrireEntete(const TEnteteCourrier& entete) {
  const TDispositionEntete& d = Dispositions[0];
  std::vector<std::uint8_t> o(d.Taille, 0);
  OctetsFichier::Ecrire32(o.data(), d.Version);
  std::memcpy(o.data() + DebutReserve, entete.Reserve.data(), entete.Reserve.size());
  OctetsFichier::EcrireTexte(o.data() + d.Libelle, entete.Libelle);
  o[d.Type] = entete.TypeDestinataire;
  o[d.Categorie] = entete.Categorie;
  o[d.Entete] = entete.AvecEntete ? 1 : 0;
  o[d.Cadre] = entete.AvecCadreAdresse ? 1 : 0;
  OctetsFichier::Ecrire64(o.data() + d.Date, std::bit_cast<std::uint64_t>(entete.DateCreation));
  o[d.Modifiable] = entete.Modifiable ? 1 : 0;
  return o;
}

void DessinerEnteteEtablissement(QPainter& toile, int page, int resolutionX, bool /*imprimante*/,
                                 int resolutionY) {
  // Only the first page carries the heading, so the printing loop can call this for each page.
  // Lengths are millimetres from the paper's corner: at 300 dots per inch, 18 mm gives 300 * 18 /
  // 25.4 = 212.6, rounded to 213.
  if (page != 0) return;
  const auto mmX = [&](double mm) { return static_cast<int>(std::lround(resolutionX * mm / 25.4)); };
  const auto mmY = [&](double mm) { return static_cast<int>(std::lround(resolutionY * mm / 25.4)); };
  DessinerEnteteDansZone(toile, QRect(mmX(18), mmY(19), mmX(67), mmY(22)), resolutionY, false);
}

QImage ImageLogo() {
  const TImageBitmap& logo = WinLogoEtablissement::Logo();
  // A null image is a normal result, for no logo and no default service, or for a bitmap that
  // cannot be decoded; the drawing code then leaves the logo's place blank.
  if (logo.Vide()) return Services.LogoParDefaut ? Services.LogoParDefaut() : QImage();
  const std::vector<std::uint8_t> bmp = logo.EnBMP();
  QImage image;
  if (!image.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP")) return QImage();
  return image;
}

void DessinerEnteteDansZone(QPainter& toile, const QRect& zone, int resolutionY, bool apercu) {
  const TypeEnTete& e = WinPreference::InfosBaseCourante().EnTete;
  toile.save();
  // Starts empty for the case without logo. An empty QRect has its right edge one less than its
  // left, so logo.right() + 1 is the zone's own left edge, and likewise for the top: the text then
  // gets the whole zone with no special case.
  QRect logo(zone.topLeft(), QSize(0, 0));
  if (e.AffLogoType) {
    // The stored sizes are shares of 252 by 84, scaled to the zone in whole numbers. In a zone 791
    // wide and 260 high, a logo stored as 84 by 42 takes 791 * 84 / 252 = 263 by 130.
    logo.setSize(QSize(zone.width() * e.LargeurLogo / 252, zone.height() * e.HauteurLogo / 84));
    const QImage image = ImageLogo();
    if (!image.isNull()) toile.drawImage(logo, image);
  }
  // The white areas stop at the edges of the logo just drawn, so they do not erase it. A preview
  // does not draw the frame, even when the settings ask for it.
  if (apercu) {
    // What a former layout left right of and below the box.
    toile.fillRect(QRect(logo.right() + 1, zone.top(), zone.right() - logo.right(), zone.height()),
                   Qt::white);
    toile.fillRect(QRect(zone.left(), logo.bottom() + 1, logo.width(), zone.bottom() - logo.bottom()),
                   Qt::white);
  } else if (e.AffichageCadre) {
    toile.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    toile.setBrush(Qt::NoBrush);
    toile.drawRect(zone);
  }
  QRect texte = zone;
  if (e.AffichageTexteDroite)
    texte.setLeft(logo.right() + 1);
  else
    texte.setTop(logo.bottom() + 1);
  if (e.AffTexte && texte.width() > 0 && texte.height() > 0) {
    const ShortString<50>* lignes[] = {&e.Ligne1, &e.Ligne2, &e.Ligne3, &e.Ligne4, &e.Ligne5};
    const std::int16_t tailles[] = {e.Taille1, e.Taille2, e.Taille3, e.Taille4, e.Taille5};
    const std::int16_t styles[] = {e.Style1, e.Style2, e.Style3, e.Style4, e.Style5};
    // Distance from the top of the text area to the next line, in device pixels. It is held to the
    // area's height, so lines that no longer fit get a rectangle of height 0 instead of a negative
    // one.
    int haut = std::min(10, texte.height());
    for (int i = 0; i < 5; ++i) {
      // A font never chosen is the Arial the settings offer for it.
      const std::string nom = (i == 0 ? e.Police1 : e.Police2).str();
      QFont police(nom.empty() ? QStringLiteral("Arial") : DepuisAnsi(nom));
      // Points turned into pixels by the resolution passed in, not the device's own, so that a
      // preview can be scaled: 12 points at 300 give 50 pixels. At least 1, because Qt refuses a
      // pixel size of 0.
      police.setPixelSize(std::max(1, static_cast<int>(std::lround(tailles[i] * resolutionY / 72.0))));
      // The style is a set of bits: 1 italic, 2 bold, 4 underlined, so 3 is bold italic.
      police.setItalic((styles[i] & 1) != 0);
      police.setBold((styles[i] & 2) != 0);
      police.setUnderline((styles[i] & 4) != 0);
      toile.setFont(police);
      toile.setPen(Qt::black);
      const QFontMetrics mesure(police, toile.device());
      const QString entier = DepuisAnsi(lignes[i]->str());
      // Loses characters from its end until it is narrower than the text area, possibly down to
      // nothing; a long line is cut, not wrapped.
      QString ligne = entier;
      while (!ligne.isEmpty() && mesure.horizontalAdvance(ligne) >= texte.width()) ligne.chop(1);
      const int marge = mesure.horizontalAdvance(QLatin1Char('i'));
      const QRect cadre(texte.left() + marge, texte.top() + haut, texte.width() - 2 * marge,
                        texte.bottom() - (texte.top() + haut) + 1);
      const Qt::Alignment alignement = e.Alignement == 1   ? Qt::AlignHCenter
                                       : e.Alignement == 2 ? Qt::AlignRight
                                                           : Qt::AlignLeft;
      toile.drawText(cadre, static_cast<int>(alignement | Qt::AlignTop | Qt::TextSingleLine), ligne);
      haut = std::min(haut + mesure.height(), texte.height());
    }
  }
  toile.restore();
}

void DessinerCadreAdresse(QPainter& toile, int page, int resolutionX, bool imprimante,
                          int resolutionY) {
  // The dashed frame is a guide for the screen: it marks the address area on the first page and is
  // left out on a printer.
  if (page != 0 || imprimante) return;
  const auto mm = [](int resolution, double longueur) {
    return static_cast<int>(std::lround(resolution * longueur / 25.4));
  };
  toile.save();
  toile.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::DashLine));
  toile.setBrush(Qt::NoBrush);
  toile.drawRect(QRect(mm(resolutionX, 109), mm(resolutionY, 44), mm(resolutionX, 78),
                       mm(resolutionY, 35)));
  toile.restore();
}

std::string TexteCourtDestinataire(std::uint8_t genre) {
  return TexteSelon(genre, {"WinCourrierStructureProfesseurCourt",
                            "WinCourrierStructureResponsableCourt",
                            "WinCourrierStructureEleveCourt"});
}

std::string TexteLongDestinataire(std::uint8_t genre) {
  return TexteSelon(genre, {"WinCourrierStructureProfesseurLong",
                            "WinCourrierStructureResponsableLong",
                            "WinCourrierStructureEleveLong"});
}

std::string TexteCategorie(std::uint8_t categorie) {
  return WinCourrierEnvoye::TexteCategorie(categorie);
}

// Must run before the default logo service is set, since it empties the services, and before the
// folder names are asked for, since those are translated texts. The numbering is forgotten too, so
// the next archived letter lists its folder.
void Initialiser() {
  Crochets::Declarer("WinCourrierStructure::Services", "zem_publish_letters", Services,
                     {ZEM_CROCHET(TServices, LogoParDefaut, "FrameParametreEtablissementLogo")});
  Services = TServices{};
  Traduction::AjouterTextes(Textes);
  Numerotation() = {};
}

}  // namespace WinCourrierStructure

// A document passed in is borrowed and must outlive this object; one made here belongs to it. With
// neither, editeur_ stays null, which suits reading only headers.
TWinCourrier::TWinCourrier(QTextDocument* editeur, bool creerPropre) : editeur_(editeur) {
  if (!editeur_ && creerPropre) {
    propre_ = std::make_unique<QTextDocument>();
    editeur_ = propre_.get();
  }
}

bool TWinCourrier::EstFichierArchive(std::string_view nom) {
  if (nom.size() < 4) return false;
  const std::string fin = Majuscules(nom.substr(nom.size() - 4));
  return fin == ".ACO" || fin == ".ACP" || fin == ".ACR";
}

std::string TWinCourrier::ExtensionArchive(std::uint8_t genre) {
  switch (genre) {
    case 0:
      return ".ACP";
    case 1:
      return ".ACR";
    case 2:
      return ".ACO";
    default:
      return std::string();
  }
}

void TWinCourrier::NouveauNomDeFichier(int generateur, std::uint8_t genre, std::string& nom,
                                       std::string_view libelle) {
  if (generateur == WinCourrierStructure::GenerateurCourrierEnvoye) {
    // The archive extension comes from the kind of addressee. A kind above 2 has none and gives an
    // empty name; the return also keeps it from indexing the three counters.
    const std::string extension = ExtensionArchive(genre);
    if (extension.empty()) {
      nom.clear();
      return;
    }
    const std::string dossierTexte = WinCourrierStructure::DossierCourriersEnvoyes();
    const std::filesystem::path dossier = FIO::VersChemin(dossierTexte);
    // Reads the numbering each time it is called, so the call after a listing sees the new counts.
    // With 12 as the last number of kind 2 it gives "00000013.ACO".
    const auto suivant = [&] {
      return Format("%.8d", static_cast<int>(Numerotation().Derniers[genre] + 1)) + extension;
    };
    // Without a listing while the folder is as the last letter left it;
    // the name free besides, should another change share that time.
    const TNumerotationArchives& n = Numerotation();
    const std::optional<std::filesystem::file_time_type> date = DateDossier(dossier);
    std::error_code e;
    // The existence test runs only if the known numbering still applies, and an error in it also
    // leads to a listing. ListerArchives refills the object that n refers to.
    if (!(n.Connue && n.Dossier == dossierTexte && date && *date == n.Date &&
          !std::filesystem::exists(dossier / FIO::VersChemin(suivant()), e) && !e))
      ListerArchives(dossierTexte);
    nom = suivant();
    return;
  }
  std::string l = NomDeFichierPropre(ShortString<40>(libelle).str());
  if (l.empty()) l = Traduction::Traduire("WinCourrierStructureNomParDefaut");
  const std::string dossier = WinCourrierStructure::DossierCourrier();
  // Numbered on past any count, so that no template's file is ever taken.
  std::string candidat = l + ".COU";
  // With "Avis" as label, tries Avis.COU, then Avis-1.COU, Avis-2.COU and so on. The name is not
  // reserved here: a file created under it in the meantime is caught when the letter is written.
  for (int i = 1; Existe(FIO::JoindreChemin(dossier, candidat)); ++i)
    candidat = l + "-" + std::to_string(i) + ".COU";
  nom = candidat;
}

void TWinCourrier::FixerAvecEntete(bool avec) {
  entete_.AvecEntete = avec;
  // The header is not part of the document, whose own modified flag would miss this change.
  modifie_ = true;
}

void TWinCourrier::FixerAvecCadreAdresse(bool avec) {
  entete_.AvecCadreAdresse = avec;
  modifie_ = true;
}

bool TWinCourrier::EstModifie() const {
  return modifie_ || (editeur_ && editeur_->isModified());
}

// Failures, exceptions included, are reported as false. The header is taken over before the body
// is read, so after a false caused by the RTF this object already holds the new letter's header.
bool TWinCourrier::Charger(std::string_view nom) {
  modifie_ = false;
  const std::string plein = CheminDuCourrier(nom, EstFichierArchive(nom));
  if (plein.empty()) return false;
  try {
    // The file whatever the case of its name.
    const std::string chemin = FIO::TrouverEntree(plein).value_or(plein);
    const std::filesystem::path p = FIO::VersChemin(chemin);
    std::error_code e;
    const std::uintmax_t taille = std::filesystem::file_size(p, e);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (e || taille > TailleMaximale) return false;
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    std::string octets(static_cast<std::size_t>(taille), '\0');
    f.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (static_cast<std::size_t>(f.gcount()) != octets.size()) return false;
    const auto* debut = reinterpret_cast<const std::uint8_t*>(octets.data());
    TEnteteCourrier entete;
    if (!WinCourrierStructure::LireEntete(debut, octets.size(), entete)) return false;
    entete_ = entete;
    if (!editeur_) return true;
    const std::size_t corps = entete.Version == 100 ? WinCourrierStructure::TailleEnteteVersion100
                                                    : WinCourrierStructure::TailleEntete;
    const bool lu = TexteRiche::LireRtf(std::string_view(octets).substr(corps), *editeur_);
    // Filling the document counts as an edit for Qt; the flag is lowered so that a letter just
    // opened does not appear modified.
    editeur_->setModified(false);
    return lu;
  } catch (const std::exception&) {
    return false;
  }
}

// A bare extension as name asks for a new file, and nom then returns the name chosen; any other
// name overwrites its file. Failures to write throw EInOutError, so the result is never false.
bool TWinCourrier::Enregistrer(std::string& nom, std::size_t longueurMax) {
  const std::string fin = nom.size() >= 3 ? nom.substr(nom.size() - 3) : nom;
  const bool archive = fin == "ACO" || fin == "ACP" || fin == "ACR";
  bool nouveau = false;
  if (nom == ".ACO" || nom == ".ACP" || nom == ".ACR") {
    // The new extension follows the header's kind of addressee, not the one in nom, so the two
    // have to agree; EnregistrerCourrierEnvoye sets both from the same value.
    NouveauNomDeFichier(WinCourrierStructure::GenerateurCourrierEnvoye, entete_.TypeDestinataire,
                        nom, {});
    nouveau = true;
  } else if (nom == ".COU") {
    NouveauNomDeFichier(WinCourrierStructure::GenerateurModele, 0, nom, entete_.Libelle.str());
    nouveau = true;
  }
  // Cut before the path is built, so the file on disk bears the same name as the one returned to
  // the caller.
  if (nom.size() > longueurMax) nom.resize(longueurMax);
  const std::string chemin = CheminDuCourrier(nom, archive);
  if (chemin.empty() || !editeur_) EchecEnregistrement(nom);
  entete_.Version = 101;
  const std::vector<std::uint8_t> entete = WinCourrierStructure::EcrireEntete(entete_);
  std::string octets(entete.begin(), entete.end());
  octets += TexteRiche::EcrireRtf(*editeur_);
  FIO::CreerRepertoires(FIO::Dossier(chemin));
  // A new name must not replace anything: if a file has taken it since it was chosen, the save
  // fails and that file is kept.
  if (!EcrireSur(chemin, octets, !nouveau)) EchecEnregistrement(nom);
  if (nouveau && archive) NoterArchive(WinCourrierStructure::DossierCourriersEnvoyes(), nom);
  return true;
}

bool TWinCourrier::EnregistrerCourrierEnvoye(std::uint8_t genre, std::string& nom) {
  // Set before the save, which draws the archive number from it. With a kind above 2 the method
  // returns false with an empty name, but the header keeps that kind.
  entete_.TypeDestinataire = genre;
  nom = ExtensionArchive(genre);
  if (nom.empty()) return false;
  return Enregistrer(nom, 255);
}

namespace {

// Centimetres in twips, rounded.
constexpr int Twips(double cm) { return static_cast<int>(cm / 2.54 * 1440 + 0.5); }

}  // namespace

bool TWinCourrier::RemplacerBalise(std::string_view balise,
                                   const std::function<std::string()>& valeur) {
  if (!editeur_ || balise.empty()) return true;
  const QString cle = DepuisAnsi(balise);
  QString texte;
  bool calcule = false;
  // The search resumes after the text just inserted, so a value that contains its own tag is not
  // replaced again and the loop ends. Without options, Qt's find ignores case. The value is
  // computed at the first match only, so a tag absent from the letter costs nothing.
  for (QTextCursor c = editeur_->find(cle, 0); !c.isNull(); c = editeur_->find(cle, c)) {
    if (!calcule) {
      std::string v = valeur();
      std::erase(v, '\r');
      texte = DepuisAnsi(v);
      // A line separator breaks the line inside the paragraph, where a newline would make
      // insertText start a new one. "a\r\nb" thus becomes two lines that keep one paragraph
      // format.
      texte.replace(QChar(u'\n'), QChar(QChar::LineSeparator));
      calcule = true;
    }
    // The value in the tag's own format (a cursor gives the format of the
    // character before it).
    QTextCursor premier(editeur_);
    // One past the start, the character before the cursor is the tag's first, so its format is
    // used for the whole value even if the tag mixes several. It has to be read before insertText
    // removes the tag.
    premier.setPosition(c.selectionStart() + 1);
    c.insertText(texte, premier.charFormat());
  }
  return true;
}

bool TWinCourrier::RemplacerRubrique(TRubriqueItem& rubrique) {
  return RemplacerBalise(rubrique.Balise(), [&] { return rubrique.Valeur(); });
}

void TWinCourrier::VersCourrierHTML(TCourrierHTML& courriel) const {
  courriel.Sujet = Traduction::Traduire("WinCourrierStructureSujetCourriel");
  courriel.Lignes.clear();
  if (!editeur_) return;
  QString html = editeur_->toHtml();
  // The text below holds only ASCII, with É written as &#201; for instance, so it reads the same
  // under the charset declared here. The HTML goes out as a single entry of Lignes.
  html.replace(QStringLiteral("charset=utf-8"), QStringLiteral("charset=iso-8859-1"));
  std::string ligne;
  ligne.reserve(static_cast<std::size_t>(html.size()));
  for (const QChar q : html) {
    const char16_t c = q.unicode();
    if (c < 0x80)
      ligne += static_cast<char>(c);
    else
      ligne += "&#" + std::to_string(static_cast<unsigned>(c)) + ';';
  }
  courriel.Lignes.push_back(std::move(ligne));
}

void TWinCourrier::InsererBlocAdresse(const TBalisesAdresse& b) {
  if (!editeur_) return;
  TexteRiche::TPage page = TexteRiche::PageDe(*editeur_);
  // Margins larger than the address position are reduced, smaller ones kept. The tab, at 10.92 cm
  // less the left margin, therefore stays positive, and the top margin stays under the 4.42 cm
  // used to count blank lines. A top margin of 1134 twips gives 1 + (2505.8 - 1134) / 229.6, cut
  // to 6 lines; the largest one allowed still gives 1.
  page.Gauche = std::min(page.Gauche, Twips(10.9));
  page.Haut = std::min(page.Haut, Twips(4.4));
  TexteRiche::FixerPage(*editeur_, page);
  QTextCharFormat police;
  police.setFontFamilies({QStringLiteral("Arial")});
  police.setFontPointSize(10);
  // Down to the envelope's window: 229.606245 twips a blank line of Arial 10.
  const int vides = 1 + static_cast<int>((4.42 / 2.54 * 1440 - page.Haut) / 229.606245);
  QTextBlockFormat adresse;
  adresse.setTabPositions(
      {QTextOption::Tab((Twips(10.92) - page.Gauche) / 20.0, QTextOption::LeftTab)});
  std::vector<std::pair<QString, bool>> paragraphes;  // text, address paragraph
  for (int i = 0; i < vides; ++i) paragraphes.emplace_back(QStringLiteral(" "), false);
  paragraphes.emplace_back(DepuisAnsi("\t" + b.Civilite + " " + b.Nom + " " + b.Prenom), true);
  paragraphes.emplace_back(DepuisAnsi("\t" + b.Adresse), true);
  paragraphes.emplace_back(DepuisAnsi("\t" + b.CodePostal + " " + b.Ville), true);
  for (int i = 0; i < 5; ++i) paragraphes.emplace_back(QStringLiteral(" "), false);
  QTextCursor c(editeur_);
  c.movePosition(QTextCursor::Start);
  // Taken before anything is inserted. Each insertBlock hands these formats to the paragraph that
  // follows, so after the last one the letter's original first paragraph has its own format again.
  const QTextBlockFormat premier = c.blockFormat();
  const QTextCharFormat caracteres = c.charFormat();
  // Groups the insertions into one step for undo.
  c.beginEditBlock();
  for (const auto& [texte, estAdresse] : paragraphes) {
    c.setBlockFormat(estAdresse ? adresse : QTextBlockFormat());
    c.insertText(texte, police);
    c.insertBlock(premier, caracteres);
  }
  c.endEditBlock();
}

bool TWinCourrier::Imprimer(QPagedPaintDevice& appareil) const {
  if (!editeur_) return false;
  // The layout, indents and margins are changed for the device below, so the work is done on a
  // copy and the edited letter stays as it is.
  std::unique_ptr<QTextDocument> document(editeur_->clone());
  document->documentLayout()->setPaintDevice(&appareil);
  const double dpiX = appareil.logicalDpiX(), dpiY = appareil.logicalDpiY();
  // The lengths of the text are in points; the layout takes a paragraph's
  // in pixels of the screen's resolution, which it scales to the device's.
  const double echelle = qt_defaultDpiX() / 72.0;
  // At a screen resolution of 96, a tab at 72 points becomes 96. Margins, indents and tabs are
  // scaled together so that they stay aligned with each other.
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    f.setLeftMargin(f.leftMargin() * echelle);
    f.setRightMargin(f.rightMargin() * echelle);
    f.setTextIndent(f.textIndent() * echelle);
    QList<QTextOption::Tab> tabulations = f.tabPositions();
    for (QTextOption::Tab& t : tabulations) t.position = t.position * echelle;
    f.setTabPositions(tabulations);
    QTextCursor(b).setBlockFormat(f);
  }
  const TexteRiche::TPage page = TexteRiche::PageDe(*editeur_);
  // The page is kept in twips, twenty to a point: 11906 by 16838 gives 595.3 by 841.9 points, the
  // A4 size. Size and margins are set before the device's width and height are read and before
  // painting begins.
  appareil.setPageSize(QPageSize(QSizeF(page.Largeur / 20.0, page.Hauteur / 20.0),
                                 QPageSize::Point, QString(), QPageSize::ExactMatch));
  // With no device margins, coordinates start at the paper's corner, from which the heading is
  // measured; the letter's margins come from the translation below.
  appareil.setPageMargins(QMarginsF(0, 0, 0, 0));
  const double gauche = page.Gauche * dpiX / 1440, droite = page.Droite * dpiX / 1440;
  const double haut = page.Haut * dpiY / 1440, bas = page.Bas * dpiY / 1440;
  const QSizeF corps(appareil.width() - gauche - droite, appareil.height() - haut - bas);
  // Margins that leave no room for text fail here, before a page is started.
  if (corps.width() <= 0 || corps.height() <= 0) return false;
  QTextFrameFormat racine = document->rootFrame()->frameFormat();
  racine.setMargin(0);
  document->rootFrame()->setFrameFormat(racine);
  document->setPageSize(corps);
  QPainter toile;
  if (!toile.begin(&appareil)) return false;
  const int pages = document->pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) appareil.newPage();
    // Drawn before the translation and the clip, because its place is relative to the paper and
    // not to the text.
    if (entete_.AvecEntete)
      WinCourrierStructure::DessinerEnteteEtablissement(toile, i, static_cast<int>(dpiX), true,
                                                        static_cast<int>(dpiY));
    toile.save();
    // The document is one tall column cut into slices of the body's height. Page i moves up by i
    // slices so that its own begins at the top margin, and the clip keeps neighbouring slices out
    // of the margins.
    toile.translate(gauche, haut - i * corps.height());
    const QRectF visible(0, i * corps.height(), corps.width(), corps.height());
    toile.setClipRect(visible);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = visible;
    document->documentLayout()->draw(&toile, contexte);
    toile.restore();
  }
  return toile.end();
}

bool TWinCourrier::ImprimerSurImprimante() const {
  if (!editeur_) return false;
  TZemPrinter& imprimante = ZemPrinter();
  const int indice = imprimante.GetPrinterIndex();
  if (indice < 0) return false;
  // The state that reads the printer's device mode, as a print job does.
  imprimante.SetState(2);
  TZemPrinterDevice& entree = imprimante.Entry(indice);
  if (!entree.Pilote) return false;
  const std::string titre =
      entete_.Libelle.str().empty() ? std::string("ZEM") : entete_.Libelle.str();
  std::unique_ptr<vclprint::TTravailImpression> travail =
      entree.Pilote->CommencerTravail(titre, imprimante.ModeTenu());
  if (!travail || !travail->Peripherique()) return false;
  if (Imprimer(*travail->Peripherique())) return true;
  // A letter that fails part way has its job abandoned, so the pages already drawn are not left as
  // a finished job.
  travail->Abandonner();
  return false;
}

void TWinCourrier::TraiterRaccourci(char& touche, QTextCursor& curseur) {
  // Control keys arrive as codes 1 to 26, so adding 64 gives their letter: 7 is G. Other keys are
  // left to the caller.
  if (touche < 1 || touche > 26) return;
  const char lettre = static_cast<char>(touche + 64);
  const auto est = [&](const char* cle) {
    const std::string texte = Traduction::Traduire(cle);
    return !texte.empty() && texte[0] == lettre;
  };
  const QTextCharFormat actuel = curseur.charFormat();
  // Holds just the property being toggled, so the merge leaves font, size and the other styles of
  // the selection alone.
  QTextCharFormat f;
  if (est("WinCourrierStructureRaccourciGras"))
    f.setFontWeight(actuel.fontWeight() > QFont::Medium ? QFont::Normal : QFont::Bold);
  else if (est("WinCourrierStructureRaccourciItalique"))
    f.setFontItalic(!actuel.fontItalic());
  else if (est("WinCourrierStructureRaccourciSouligne"))
    f.setFontUnderline(!actuel.fontUnderline());
  else
    return;
  curseur.mergeCharFormat(f);
  // Zero tells the caller that the key was handled; a letter that matches no shortcut returns
  // earlier with the key unchanged.
  touche = 0;
}

}  // namespace zem
