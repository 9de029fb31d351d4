#pragma once
// The letter object and the letter files.
//
// A letter file is a header, then the letter's rich text (RTF, TexteRiche)
// to the end of the file. Templates are ".COU" files of the templates
// folder; each letter printed or mailed is kept in the sent-letters folder
// under a running number of eight digits and the extension of its kind of
// addressee (".ACP" teacher, ".ACR" guardian, ".ACO" student).
//
//   Header version 101 (336 bytes, the only one written): Version 0 (101),
//   268 reserved bytes 4 to 271 (kept and written back), Libelle 272
//   (1 + 40), TypeDestinataire 313, Categorie 314, AvecEntete 315,
//   AvecCadreAdresse 316, 3 bytes of padding, DateCreation 320, Modifiable
//   328, 7 bytes of padding.
//   Header version 100 (320 bytes, read only): the same reserved bytes,
//   Libelle 272 (1 + 24), TypeDestinataire 297, Categorie 298, AvecEntete
//   299, AvecCadreAdresse 300, DateCreation 304, Modifiable 312.
//
// A file name comes from a base or from a header, which anyone may have
// written: only a plain file name is joined to a folder, and another name is
// a missing file. Saving writes a work file beside the letter, flushed to
// disk, then put in its place by a rename, so that a failed save leaves the
// former letter whole; a name the program makes never replaces a file.

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"
#include "publish/letters/WinCourrierRubriques.h"

namespace zem {

class TCourrierHTML;

struct TEnteteCourrier {
  std::uint32_t Version = 101;
  std::array<std::uint8_t, 268> Reserve{};
  // Empty until given: a letter made without one writes no stray bytes as
  // its label, nor prints under them.
  ShortString<40> Libelle{};
  std::uint8_t TypeDestinataire = 0;  // 0 teacher, 1 guardian, 2 student
  std::uint8_t Categorie = 0;         // 0 replacement, 1 council, 2 other
  bool AvecEntete = false;
  bool AvecCadreAdresse = false;
  TDateTime DateCreation = 0;
  bool Modifiable = false;
};

namespace WinCourrierStructure {

inline constexpr std::uint32_t TailleEntete = 336, TailleEnteteVersion100 = 320;
// The generators of NouveauNomDeFichier.
inline constexpr int GenerateurModele = 0, GenerateurCourrierEnvoye = 1;

// The templates folder and the sent-letters folder, under the program's
// data folder, each ending with a separator.
std::string DossierCourrier();
std::string DossierCourriersEnvoyes();
// Both folders made when missing.
void CreerRepertoires();

// The header in a file's first bytes (version 100 converted); false for a
// header too short or of another version.
bool LireEntete(const std::uint8_t* octets, std::size_t taille, TEnteteCourrier& entete);
// The 336 bytes of the header, version 101.
std::vector<std::uint8_t> EcrireEntete(const TEnteteCourrier& entete);

// The establishment's letterhead (the logo, the frame and the five lines of
// the current base's settings) in its area 18 mm from the left and 19 mm
// from the top, 67 by 22 mm, on the first page only (page 0); resolutions
// in pixels per inch. On screen the printer's physical offsets would be
// added: the letters print through Qt, whose page has none.
void DessinerEnteteEtablissement(QPainter& toile, int page, int resolutionX, bool imprimante,
                                 int resolutionY);
// The letterhead laid out in an area (the logo box in units of 1/252 of
// its width and 1/84 of its height, the lines' sizes in points at that
// resolution). The settings' preview (apercu) draws no frame and clears
// what lies right of and below the logo box.
void DessinerEnteteDansZone(QPainter& toile, const QRect& zone, int resolutionY, bool apercu);

// The picture the letterhead shows and prints for a base without a logo of
// its own: the current base's logo, else the program's default picture.
QImage ImageLogo();

// What the letterhead asks of the screens, which hold the program's
// pictures: its default logo picture (absent: a base without a logo shows
// an empty box).
struct TServices {
  std::function<QImage()> LogoParDefaut;
};
inline TServices Services;

// The frame of a window envelope's address (109 mm from the left, 44 mm
// from the top, 78 by 35 mm, dashed, silver) on the first page, on screen
// only: it is never printed.
void DessinerCadreAdresse(QPainter& toile, int page, int resolutionX, bool imprimante,
                          int resolutionY);

std::string TexteCourtDestinataire(std::uint8_t genre);
std::string TexteLongDestinataire(std::uint8_t genre);
std::string TexteCategorie(std::uint8_t categorie);

void Initialiser();

}  // namespace WinCourrierStructure

// The letter's text replaces the merge fields' tags (RemplacerBalise).
class TWinCourrier : public IRemplacementRubriques {
 public:
  // With a document, the letter uses it (not owned); without one, it makes
  // its own when asked, or has none (the header only).
  explicit TWinCourrier(QTextDocument* editeur = nullptr, bool creerPropre = true);
  TWinCourrier(const TWinCourrier&) = delete;
  TWinCourrier& operator=(const TWinCourrier&) = delete;

  static bool EstFichierArchive(std::string_view nom);
  // ".ACP", ".ACR", ".ACO" for kinds 0, 1, 2; empty for another.
  static std::string ExtensionArchive(std::uint8_t genre);
  // A new file name: for a sent letter, the number after the greatest of
  // the folder's (00000001 in an empty folder) with the kind's extension;
  // for a template, the label without the characters a file name cannot
  // hold, cut to 40, then "-1", "-2"... until no file has the name.
  static void NouveauNomDeFichier(int generateur, std::uint8_t genre, std::string& nom,
                                  std::string_view libelle);

  TEnteteCourrier& Entete() { return entete_; }
  const TEnteteCourrier& Entete() const { return entete_; }
  QTextDocument* Editeur() const { return editeur_; }
  void FixerAvecEntete(bool avec);
  void FixerAvecCadreAdresse(bool avec);
  bool EstModifie() const;

  // The letter of a file: an archive name in the sent-letters folder, any
  // other plain name in the templates folder. False for a missing or
  // unreadable file, a header of another version, a body that is no rich
  // text, or a name that is not a plain file name.
  bool Charger(std::string_view nom);
  // Saves the letter under its name (".ACO", ".ACP", ".ACR" or ".COU" alone:
  // under a new name, given back cut to `longueurMax`). Raises EInOutError
  // (the former file untouched) when the file cannot be written.
  bool Enregistrer(std::string& nom, std::size_t longueurMax);
  // Saved as a sent letter to that kind of addressee under a new name.
  bool EnregistrerCourrierEnvoye(std::uint8_t genre, std::string& nom);

  // Every occurrence of a tag in the text (case ignored) replaced by its
  // value, computed at the first occurrence only; a line break of the value
  // is a line break of the paragraph. True (also without a document).
  bool RemplacerBalise(std::string_view balise, const std::function<std::string()>& valeur);
  bool RemplacerRubrique(TRubriqueItem& rubrique) override;
  // The letter as the body of an e-mail: subject "Email ZEM", the body the
  // document's HTML export in one line, every character that is not ASCII
  // written as a character reference (the mail goes as ISO-8859-1).
  void VersCourrierHTML(TCourrierHTML& courriel) const;
  // The address block at the start of the text, where a window envelope
  // shows it: the page's left margin lowered to 10.9 cm and its top margin
  // to 4.4 cm when larger, blank paragraphs down to 4.42 cm, the name line,
  // the address line and the town line (Arial 10, each from a tab stop at
  // 10.92 cm), then five blank paragraphs before the former text.
  void InsererBlocAdresse(const TBalisesAdresse& balises);
  // A control key (1 to 26) of the editor: the key whose letter is the
  // first of the texts of bold, italic or underline ("G", "I", "S") toggles
  // that style at the insertion point (set when the point lacks it, cleared
  // otherwise) and is consumed (0); any other key is left as it is.
  void TraiterRaccourci(char& touche, QTextCursor& curseur);
  // The letter laid out page by page on the device with its page margins,
  // the letterhead on the first page when the header asks for it; the
  // address frame is never printed. False without a document or when the
  // device cannot be painted on.
  bool Imprimer(QPagedPaintDevice& appareil) const;
  // The letter printed on the program's current printer, with its settings
  // of the moment (a job titled with the letter's label); false when the
  // printer gives no job (a PDF file's name refused) or the letter cannot be
  // drawn, the job then given up.
  bool ImprimerSurImprimante() const;

 private:
  std::unique_ptr<QTextDocument> propre_;
  QTextDocument* editeur_ = nullptr;
  TEnteteCourrier entete_;
  bool modifie_ = false;
};

}  // namespace zem
