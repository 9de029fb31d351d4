/*
 * Runs the dialog and draws the pages for the teachers' meeting wishes, as a list of wishes or a
 * sheet to fill in, depending on options_.ModeDesiderata. The controls write into options_, which
 * is then saved under the current print number. For a print, PreparerLignes has the options and
 * the chosen teachers turned into coded lines (T2, C1, R1...), and the column callbacks pass these
 * to DessinerListe or DessinerFiche, which pick the drawing from the line's code and the column's
 * role. chargement_ blocks saving while the controls are filled, and Initialiser must run first to
 * register the form and its texts.
 */
#include "print/meetings-absences/FicImpDesiderataProfesseur.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <any>
#include <array>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/meetings/WinSessionRencontre.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpDesiderataParentsEleves.h"
#include "print/meetings-absences/WinImpDesiderataParentsEleves.h"
#include "print/meetings-absences/WinImpRencontreListeProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace ImpressionDesiderataProfesseur {

using Traduction::Traduire;
using TImpression = TImpressionLignes<TLigneDesiderata>;
namespace ARe = WinAffRencontre;
namespace FP = FicImpDesiderataParentsEleves;

// Labels of three of the option boxes, looked up by key in the constructor, so Initialiser has to
// add them before a form is built.
const Traduction::TTexte Textes[] = {
    {"FicImpDesiderataProfesseurAutorisationSaisie", "Permettre la saisie des indisponibilités"},
    {"FicImpDesiderataProfesseurAvecDureeRencontre", "Avec la durée des rencontres"},
    {"FicImpDesiderataProfesseurUneListeParProfesseur", "Une liste par professeur"},
};

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter;
const QColor Argent(0xC0, 0xC0, 0xC0);
// Indexed by level: 0 optional, 1 wished, 2 priority, 3 no meeting. Lettres, the wish pictures and
// the legend fields follow the same order, so a change of order in one has to be made in the
// others.
const std::array<QColor, 4> Couleurs = {QColor(255, 255, 255), QColor(247, 185, 93), QColor(126, 236, 170),
                                        QColor(249, 89, 89)};
const char* const Lettres[4] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                "FicImpDesiderataParentsElevesP", "FicImpDesiderataParentsElevesX"};

// cotes lets a heading made of two stacked cells leave out the edge they share: in the list, the
// no meeting column draws its C1 cell without a bottom and its C2 cell without a top, and the two
// read as one box.
void Entete(TQRVCLBande& b, const QRectF& r, const std::string& t, const QColor& fond = Argent,
            int cotes = Cotes::Tous) {
  b.DessinerCellule(r, fond, Qt::black, true, false, Qt::AlignCenter, t, cotes);
}

// With a null image the white bordered box is still drawn; this is how a cell without a tick or a
// wish appears.
void Image(TQRVCLBande& b, const QRectF& r, const char* image) {
  b.RemplirFond(r, Qt::white);
  if (image) b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.75), QColor(), FP::ImageRencontre(image));
  b.TracerBordures(r, Cotes::Tous);
}

// ---- The list: 0 teacher, 1 class, 2 student, 3 parents, 4 parents' wish,
// 5 subject, 6 duration, 7 to 9 the levels, 10 no meeting.
constexpr std::array<int, 11> PoidsListe = {200, 100, 200, 200, 50, 150, 100, 50, 50, 50, 50};

// role is the column's meaning, an index into PoidsListe; colonne is its place in the band,
// counted from 1. They are equal without the teacher column and differ by one with it: the
// student, role 2, is then column 3. Cells are therefore chosen by role and rectangles by colonne.
void DessinerListe(TQRVCLBande& b, int role, int colonne, std::uint32_t ligne, const QRectF& r,
                   const TLigneDesiderata& l) {
  const int n = static_cast<int>(ligne);
  // This line and the one above it, for the C2 headings that fill both heading lines; C1 draws
  // nothing in their columns.
  const QRectF deux = b.RectLignes(r, n - 1, n);
  // A T3 line is one text across the band, two lines high. A single column draws it, the
  // student's, which is there with or without the teacher column; if the others drew too they
  // would cover the text.
  if (l.Code == "T3") {
    if (role != 2) return;
    const QRectF t = b.RectColonnes(b.RectLignes(r, n, n + 1), 1, b.RecupereNombreColonnes());
    b.RemplirFond(t, Qt::white);
    b.DefinirPolice(Qt::black, true, 1);
    b.EcrireTexte(t, Gauche, l.Cellule(3));
    return;
  }
  // Upper heading line: role 3 covers the parents and their wish, role 7 the three levels. The
  // columns left blank here are filled from the C2 line.
  if (l.Code == "C1") {
    if (role == 3) Entete(b, b.RectColonnes(r, colonne, colonne + 1), l.Cellule(5));
    if (role == 7) Entete(b, b.RectColonnes(r, colonne, colonne + 2), l.Cellule(8));
    if (role == 10) Entete(b, r, l.Cellule(11), Argent, Cotes::Haut | Cotes::Droite | Cotes::Gauche);
    return;
  }
  if (l.Code == "C2") {
    // Indexed by role. The zeros at roles 3 and 4 are placeholders: the test below keeps these two
    // out, as their headings take the lower line only.
    static const int cellules[] = {1, 2, 3, 0, 0, 6, 7};
    if (role <= 6 && role != 3 && role != 4) return Entete(b, deux, l.Cellule(cellules[role]));
    if (role == 3) return Entete(b, r, l.Cellule(5));
    if (role == 4) return Entete(b, r, Traduire("FicAffDesideratasRencontreDesiderata"));
    if (role == 10) return Entete(b, r, l.Cellule(11), Argent, Cotes::Droite | Cotes::Bas | Cotes::Gauche);
    // The bold font is set before TitreNiveau runs, because the test passed to it measures whether
    // a title fits in r with the band's current font. The test works on a copy, so the title tried
    // stays whole.
    b.DefinirPolice(Qt::black, true);
    const std::string titre = WinImpDesiderataParentsEleves::TitreNiveau(role - 7, [&](const std::string& t) {
      std::string essai = t;
      return !b.TronquerTexte(essai, 0, "", r);
    });
    return Entete(b, r, titre, Couleurs[static_cast<std::size_t>(role - 7)]);
  }
  if (l.Code != "T2") return;
  static const char* const voeux[] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                      "CocheCroixRouge"};
  const QColor couleur = VersQColor(ARe::CouleurEtatRencontre(l.Etat));
  // Cell numbers by role; the parents' names, role 3, come from cell 5. Roles 4 and 6 have their
  // own cases below and do not use this table.
  static const int cellules[] = {1, 2, 3, 5, 0, 6, 7};
  // Roles 7 to 9 read cells 8 to 10 (role + 1) and role 10 reads cell 11; there a non-empty cell
  // means a picture, and its text is not printed. A parents' wish of 4 or more has no picture and
  // leaves the box empty.
  switch (role) {
    case 4: return Image(b, r, l.VoeuParents < 4 ? voeux[l.VoeuParents] : nullptr);
    case 6:
      return b.DessinerCellule(r, Qt::white, couleur, false, false, Qt::AlignRight | Qt::AlignVCenter, l.Cellule(7));
    case 10: return Image(b, r, l.Cellule(11).empty() ? nullptr : "CocheCroixRouge");
    default:
      if (role >= 7) return Image(b, r, l.Cellule(role + 1).empty() ? nullptr : "CocheVerte");
      return b.DessinerCellule(r, Qt::white, couleur, false, false, Gauche, l.Cellule(cellules[role]));
  }
}

// ---- The sheet: each half's entry, duration, three levels and no meeting,
// the gap between them.
enum class TRole { Entree, Duree, Niveau, Ecart };
// For the gap, Droite and Niveau carry no meaning: DessinerFiche returns on that role before it
// reads them.
struct TColonneFiche {
  TRole Role;
  bool Droite;
  int Niveau;  // 0 to 3
};

// Fills poids in step with the returned columns, the caller pairing them by index, so poids must
// be empty on entry. With both options a half weighs 240 + 60 + 4 x 50 = 500, and the sheet 2 x
// 500 + 30 = 1030 over 13 columns. PreparerLignes computes the same total by its own formula, so a
// changed weight must be changed there too.
std::vector<TColonneFiche> ColonnesFiche(bool duree, bool pasDeRencontre, std::vector<int>& poids) {
  std::vector<TColonneFiche> v;
  for (const bool droite : {false, true}) {
    if (droite) {
      v.push_back({TRole::Ecart, false, 0});
      poids.push_back(30);
    }
    v.push_back({TRole::Entree, droite, 0});
    poids.push_back(240);
    if (duree) {
      v.push_back({TRole::Duree, droite, 0});
      poids.push_back(60);
    }
    for (int k = 0; k < (pasDeRencontre ? 4 : 3); ++k) {
      v.push_back({TRole::Niveau, droite, k});
      poids.push_back(50);
    }
  }
  return v;
}

void Boite(TQRVCLBande& b, const QRectF& r) {
  b.RemplirFond(r, Qt::white);
  b.TracerBordures(r, Cotes::Tous);
}

// The codes that span the whole width are tested first and drawn by column 1 alone. Only after
// them is the line split into halves, where the right half can carry a code of its own in cell 13.
void DessinerFiche(TQRVCLBande& b, const TColonneFiche& c, int colonne, std::uint32_t ligne, const QRectF& r,
                   const TLigneDesiderata& l, bool duree, bool pasDeRencontre) {
  const int n = static_cast<int>(ligne);
  const int K = b.RecupereNombreColonnes();
  const double s = b.HauteurLigne;
  const int D = duree ? 1 : 0, P = pasDeRencontre ? 1 : 0;
  const QRectF large = b.RectColonnes(r, 1, K);
  const bool premiere = colonne == 1;
  const std::string& code = l.Code;
  // Lines over the whole width, drawn by the left entry column.
  if (code == "R1" || code == "R1bis") {
    if (!premiere) return;
    // The page mark goes one line height above R1, at the right, when there are several pages:
    // page 2 of 3 adds " - 2/3" to cell 4.
    if (code == "R1" && l.NombrePages > 1) {
      b.DefinirPolice(Qt::black, false, -2);
      b.EcrireTexte(QRectF(large.left(), large.top() - s, large.width(), s), Qt::AlignRight | Qt::AlignVCenter,
                    l.Cellule(4) + " - " + std::to_string(l.Page) + "/" + std::to_string(l.NombrePages), false);
    }
    // On its own line: the next line holds the school year or the return
    // date.
    b.DefinirPolice(Qt::black, true, code == "R1bis" ? 2 : 0);
    b.EcrireTexte(large, Gauche, l.Cellule(3), false);
    return;
  }
  if (code == "R2" || code == "R2bis") {
    if (!premiere) return;
    QRectF z = large;
    if (code == "R2bis") z.translate(0, s / 5);
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(z, Gauche, l.Cellule(3), false);
    b.EcrireTexte(z, Qt::AlignRight | Qt::AlignVCenter, l.Cellule(4), false);
    return;
  }
  if (code == "T1" || code == "L1") {
    if (!premiere) return;
    b.DefinirPolice(Qt::black, true, code == "L1" ? -1 : 0);
    b.EcrireTexte(large, Gauche, l.Cellule(3), false);
    return;
  }
  if (code == "TIntro" || code == "D") {
    if (!premiere) return;
    b.DefinirPolice(Qt::black, false);
    std::string texte = l.Cellule(3) + l.Cellule(4);
    if (texte.size() > 200) texte.resize(200);
    if (code == "D") texte += l.Cellule(13);
    // The paragraph runs on below its own line, D over lines n to n + 2 and the introduction over
    // n to n + 4. Whatever builds the lines has to leave those free, or later lines are drawn over
    // the text.
    QRectF z = b.RectColonnes(b.RectLignes(r, n, n + (code == "D" ? 2 : 4)), 1, K);
    if (code == "D") z.translate(0, s / 5);
    FP::TexteEnParagraphe(b, z, code == "D" ? texte : l.Cellule(3), false);
    return;
  }
  // Legend lines, the digit giving the level: L3 gives k = 1, hence the second colour and the
  // second letter. L1, the legend's title, has already been handled above.
  if (code.size() == 2 && code[0] == 'L' && code[1] >= '2' && code[1] <= '5') {
    if (!premiere) return;
    const auto k = static_cast<std::size_t>(code[1] - '2');
    const QRectF carre(large.left(), large.top() + 1, s, s - 2);
    b.RemplirFond(carre, Couleurs[k]);
    b.TracerBordures(carre, Cotes::Tous);
    b.DefinirPolice(Qt::black, true, -1);
    b.EcrireTexte(carre, Qt::AlignCenter, Traduire(Lettres[k]), false);
    b.DefinirPolice(Qt::black, false, -1);
    b.EcrireTexte(QRectF(large.left() + 1.5 * s, large.top(), large.width() - 1.5 * s, s), Gauche, l.Cellule(3), false);
    return;
  }
  if (code == "C1G") {
    if (!premiere) return;
    // The grid takes the rest of the page, up to one line short of LignesParPage; the max keeps
    // the end from falling before the start when the code comes low on the page.
    const int parPage = static_cast<int>(b.Report().LignesParPage);
    QRectF zone = b.RectColonnes(b.RectLignes(r, n, std::max(n, parPage - 1)), 1, K);
    b.DefinirPolice(Qt::black, true, 1);
    FP::TexteEnParagraphe(b, QRectF(zone.left(), zone.top(), zone.width(), 2 * s), l.Cellule(4), true);
    // The first two line heights belong to the text of cell 4, so the grid starts under them.
    zone.setTop(zone.top() + 2 * s);
    // The grid is drawn in the band's current font. The size argument is a difference from the
    // report's size, so this subtraction gives size 6 whatever that is: with a report at 9 it
    // passes -3.
    b.DefinirPolice(Qt::black, false, 6 - b.Report().TaillePolice);
    FP::DessinerGrilleIndisponibilites(b, zone);
    return;
  }
  if (c.Role == TRole::Ecart) return;
  // The two halves: the left's code and text, the right's.
  const std::string& codeHalf = c.Droite ? l.Cellule(13) : code;
  const std::string& texte = c.Droite ? l.Cellule(12) : l.Cellule(3);
  // First and last columns of the half. The left one is 1 to 4 + D + P, the gap comes next, and
  // the right one starts at 6 + D + P. With both options: 1 to 6, gap 7, right 8 to 13.
  const int debutMoitie = c.Droite ? 6 + D + P : 1;
  const int finMoitie = c.Droite ? K : 4 + D + P;
  // An X in cell 12 asks for the headings on the right half too; without it the right half can
  // show an entry of its own beside the left's headings. The title is drawn once, from the first
  // level. On the left it also covers the no meeting column (2 + P more columns); on the right it
  // stops at the three levels, as the no meeting heading there takes both lines.
  if (codeHalf == "C1" || (code == "C1" && c.Droite && l.Cellule(12) == "X")) {
    if (c.Role == TRole::Niveau && c.Niveau == 0)
      Entete(b, b.RectColonnes(r, colonne, colonne + (c.Droite ? 2 : 2 + P)), l.Cellule(8));
    return;
  }
  // The entry and duration headings reach up over the C1 line, which left their columns blank. The
  // level letters stay on the lower line, under the title drawn by C1.
  if (code == "C2" && (!c.Droite || l.Cellule(12) == "X")) {
    const QRectF deux = b.RectLignes(r, n - 1, n);
    if (c.Role == TRole::Entree) return Entete(b, deux, l.Cellule(3));
    if (c.Role == TRole::Duree) return Entete(b, deux, l.Cellule(7));
    if (c.Niveau == 3)
      return c.Droite ? Entete(b, deux, Traduire(Lettres[3])) : Entete(b, r, Traduire(Lettres[3]), Couleurs[3]);
    b.DefinirPolice(Qt::black, true);
    return b.DessinerCellule(r, Couleurs[static_cast<std::size_t>(c.Niveau)], Qt::black, true, false,
                             Qt::AlignHCenter | Qt::AlignTop, Traduire(Lettres[c.Niveau]));
  }
  // One cell over the whole half, drawn by the half's first column; the others return so as not to
  // paint over it. T2C is bold, T2E indented by half a line height.
  if (codeHalf == "T2C" || codeHalf == "T2E") {
    if (colonne != debutMoitie) return;
    const QRectF moitie = b.RectColonnes(r, debutMoitie, finMoitie);
    b.RemplirFond(moitie, Qt::white);
    b.TracerBordures(moitie, Cotes::Tous);
    b.DefinirPolice(Qt::black, codeHalf == "T2C");
    b.EcrireTexte(moitie.adjusted(codeHalf == "T2E" ? s / 2 : 0, 0, 0, 0), Gauche, texte);
    return;
  }
  // Each column frames its own box, and the text goes into the entry column only; duration and
  // levels stay empty. T2R1 is set apart by italics and a deeper indent.
  if (codeHalf == "T2" || codeHalf == "T2R1") {
    Boite(b, r);
    if (c.Role != TRole::Entree) return;
    b.DefinirPolice(Qt::black, false);
    b.DefinirItalique(codeHalf == "T2R1");
    b.EcrireTexte(r.adjusted(codeHalf == "T2R1" ? s : s / 2, 0, 0, 0), Gauche, texte);
    // Italics stay set on the band until switched off, and would otherwise carry over to the cells
    // drawn next.
    b.DefinirItalique(false);
  }
}

}  // namespace ImpressionDesiderataProfesseur

namespace FicImpDesiderataProfesseur {

void Initialiser() {
  WinImpDesiderataProfesseur::Initialiser();
  Traduction::AjouterTextes(ImpressionDesiderataProfesseur::Textes);
  // The form is registered under the three keys RENC, PROF, DESI with a factory that makes a new
  // form for each request, so no dialog state is carried between two openings except through the
  // saved settings.
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpDesiderataProfesseur>(
          "TFicheImpDesiderataProfesseur", [](TFicheImpDesiderataProfesseur& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpDesiderataProfesseur>(); }),
      "RENC", "PROF", "DESI");
}

}  // namespace FicImpDesiderataProfesseur

namespace {
namespace ARe = WinAffRencontre;
namespace FP = FicImpDesiderataParentsEleves;

// Both the counts given to the panel and the teachers printed come through here, so they follow
// the same rule; selection chooses between the selected teachers and the whole list, for the
// current session.
std::vector<std::uint32_t> ProfesseursDeLaListe(bool selection) {
  return WinImpRencontreListeProfesseur::ProfesseursAImprimer(selection, false,
                                                              WinSessionRencontre::SessionRencontreCourante());
}
}  // namespace

// The order counts: options_ is read before Regler, which needs the print number of the mode; the
// controls exist before AppliquerOptions uses them; chargement_ is cleared only once they are
// filled.
TFicheImpDesiderataProfesseur::TFicheImpDesiderataProfesseur(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace W = WinImpDesiderataProfesseur;
  using Traduction::Traduire;
  // options_ is read when the callback runs, not when it is set, so the result follows the mode of
  // that moment. The page number is switched off for the sheet, while the list leaves that setting
  // as it is.
  Imprimante->OnInitialiserLesParametres = [this] {
    const bool liste = options_.ModeDesiderata;
    Imprimante->SetDateAffichage(liste);
    Imprimante->SetEnteteAffichage(liste);
    if (!liste) Imprimante->SetNumeroPageAffichage(false);
    Imprimante->SetA_TitrePage(Traduire("FicImpDesiderataParentsElevesListeDesDesiderata"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  // The mode decides which print number to use, yet is itself stored in the settings, so the
  // list's are read first to learn it. ChoisirMode writes the mode under both numbers, which is
  // why the last choice is found here even when it was the sheet.
  const std::optional<TParametresImpression> liste = ParametresImpression::Lire(W::NumeroImpressionListe);
  options_ = W::OptionsParDefaut();
  if (liste)
    options_ = W::OptionsDesOctets(std::vector<std::uint8_t>(liste->Octets.begin() + TParametresImpression::DebutOptions,
                                                             liste->Octets.end()));
  Regler("FicheImpDesiderataProfesseur", "FicImpDesiderataProfesseurImpressionDesiderataResponsables", 553, 492,
         NumeroDuMode(), true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const std::size_t dansLaListe = ProfesseursDeLaListe(false).size();
  if (dansLaListe == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  // The options are taken again, this time through Imprimante, now set up with the mode's own
  // number. The sheet's settings can be more recent than the list's, since ordinary changes are
  // saved only under the current number.
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(options_)));
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(ProfesseursDeLaListe(true).size()), true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaListe), true);
  Imprimante->AutoriserTout(false);

  RadioGroupChoixImpression = new QGroupBox(this);
  RadioGroupChoixImpression->setObjectName(QStringLiteral("RadioGroupChoixImpression"));
  RadioGroupChoixImpression->setTitle(VersQString(Traduire("WinImpressionChoisissezVotreImpression")));
  auto* choix = new QVBoxLayout(RadioGroupChoixImpression);
  RadioButtonDesiderata = new QRadioButton(RadioGroupChoixImpression);
  RadioButtonDesiderata->setObjectName(QStringLiteral("RadioButtonDesiderata"));
  RadioButtonDesiderata->setText(VersQString(Traduire("FicImpDesiderataParentsElevesListeDesDesiderata")));
  RadioButtonFicheRenseignement = new QRadioButton(RadioGroupChoixImpression);
  RadioButtonFicheRenseignement->setObjectName(QStringLiteral("RadioButtonFicheRenseignement"));
  RadioButtonFicheRenseignement->setText(
      VersQString(Traduire("FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir")));
  choix->addWidget(RadioButtonDesiderata);
  choix->addWidget(RadioButtonFicheRenseignement);
  Imprimante->AjouterGroupeOptions(RadioGroupChoixImpression);

  GroupBoxOption = FP::Groupe(this, "GroupBoxOption", "WinImpressionDisposition");
  auto* disposition = new QVBoxLayout(GroupBoxOption);
  CheckBoxUneListeParProf = FP::CaseACocher(GroupBoxOption, disposition, "CheckBoxUneListeParProf",
                                            "FicImpDesiderataProfesseurUneListeParProfesseur");
  Imprimante->AjouterGroupeOptions(GroupBoxOption);
  GroupBoxEnteteFiche = FP::Groupe(this, "GroupBoxEnteteFiche", "FicImpGrilleRencontreParentsElevesEnteteFiche");
  auto* entete = new QVBoxLayout(GroupBoxEnteteFiche);
  CheckBoxDateDeRetour = FP::CaseACocher(GroupBoxEnteteFiche, entete, "CheckBoxDateDeRetour",
                                         "FicImpDesiderataParentsElevesInformerDateDeRetour");
  DateRetourPicker = new TXebsSkinDateEdit(GroupBoxEnteteFiche);
  DateRetourPicker->setObjectName(QStringLiteral("DateRetourPicker"));
  DateRetourPicker->setCalendarPopup(true);
  entete->addWidget(DateRetourPicker);
  Imprimante->AjouterGroupeOngletOptions(GroupBoxEnteteFiche);
  GroupBoxCorpsFiche = FP::Groupe(this, "GroupBoxCorpsFiche", "FicImpGrilleRencontreParentsElevesCorpsFiche");
  auto* corps = new QVBoxLayout(GroupBoxCorpsFiche);
  CheckBoxSaisieIndisponibilites = FP::CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxSaisieIndisponibilites",
                                                   "FicImpDesiderataProfesseurAutorisationSaisie");
  CheckBoxPasDeRencontre = FP::CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxPasDeRencontre",
                                           "FicImpDesiderataParentsElevesPasDeRencontre");
  CheckBoxAvecDureeRencontre = FP::CaseACocher(GroupBoxCorpsFiche, corps, "CheckBoxAvecDureeRencontre",
                                               "FicImpDesiderataProfesseurAvecDureeRencontre");
  Imprimante->AjouterGroupeOngletOptions(GroupBoxCorpsFiche);
  GroupBoxTexteIntroduction =
      FP::Groupe(this, "GroupBoxTexteIntroduction", "FicImpDesiderataParentsElevesTexteIntoduction");
  auto* introduction = new QVBoxLayout(GroupBoxTexteIntroduction);
  CheckBoxTexteIntroduction = FP::CaseACocher(GroupBoxTexteIntroduction, introduction, "CheckBoxTexteIntroduction",
                                              "FicImpGrilleRencontreParentsElevesTexteIntroduction");
  MemoTexteIntroduction = new QPlainTextEdit(GroupBoxTexteIntroduction);
  MemoTexteIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
  introduction->addWidget(MemoTexteIntroduction);
  FP::ALaSortie(MemoTexteIntroduction, [this] { MemoTexteIntroductionExit(); });
  Imprimante->AjouterGroupeOngletAutresOptions(GroupBoxTexteIntroduction);
  GroupBoxLegende = FP::Groupe(this, "GroupBoxLegende", "FicImpDesiderataParentsElevesLegende");
  auto* legende = new QVBoxLayout(GroupBoxLegende);
  static const char* const noms[4] = {"MemoFacultative", "MemoSouhaitee", "MemoPrioritaire", "MemoPasDeRencontre"};
  static const char* const libelles[4] = {
      "FicImpDesiderataProfesseurLegendesFac", "FicImpDesiderataProfesseurLegendesSouh",
      "FicImpDesiderataProfesseurLegendesPrio", "FicImpDesiderataProfesseurLegendesPasDeRencontre"};
  // Pointers to the members, so that one loop can create the four fields: k is at once the field,
  // its label and the level given to MemoLegendeExit.
  QLineEdit** memos[4] = {&MemoFacultative, &MemoSouhaitee, &MemoPrioritaire, &MemoPasDeRencontre};
  for (int k = 0; k < 4; ++k) {
    auto* etiquette = new QLabel(VersQString(Traduire(libelles[k])), GroupBoxLegende);
    legende->addWidget(etiquette);
    QLineEdit* m = *memos[k] = new QLineEdit(GroupBoxLegende);
    m->setObjectName(VersQString(noms[k]));
    m->setMaxLength(static_cast<int>(WinImpDesiderataParentsEleves::CapaciteLegende));
    legende->addWidget(m);
    connect(m, &QLineEdit::editingFinished, this, [this, k] { MemoLegendeExit(k); });
  }
  Imprimante->AjouterGroupeOngletAutresOptions(GroupBoxLegende);
  Imprimante->DefinirTexteOngletOptions("");
  Imprimante->Onglets->setTabText(1, VersQString(Traduire("FicImpGrilleRencontreProfesseurContenu")));
  Imprimante->Onglets->setTabText(2, VersQString(Traduire("FicImpDesiderataParentsElevesPersonnalisation")));
  Imprimante->Onglets->setCurrentIndex(0);
  // clicked is sent for the user's action and not for setChecked, so filling the boxes from
  // options_ does not come back as a change.
  for (QCheckBox* c : {CheckBoxUneListeParProf, CheckBoxDateDeRetour, CheckBoxSaisieIndisponibilites,
                       CheckBoxPasDeRencontre, CheckBoxAvecDureeRencontre, CheckBoxTexteIntroduction})
    connect(c, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
  connect(DateRetourPicker, &QDateEdit::dateChanged, this, [this] { DateRetourPickerDateChange(); });
  // clicked matters here too: ChoisirMode ends in AppliquerOptions, which calls setChecked on
  // these buttons. With toggled, that would enter ChoisirMode again, and it has no chargement_
  // test to stop it.
  connect(RadioButtonDesiderata, &QRadioButton::clicked, this, [this] { RadioButtonDesiderataClick(); });
  connect(RadioButtonFicheRenseignement, &QRadioButton::clicked, this,
          [this] { RadioButtonFicheRenseignementClick(); });
  AppliquerOptions();
  chargement_ = false;
  // No settings for the list, but some under the current number: switching to the sheet and back
  // writes the options under both numbers and ends in list mode. This has to follow the clearing
  // of chargement_, as EnregistrerOptions does nothing before it.
  if (!liste && ParametresImpression::Lire(NumeroDuMode())) {
    ChoisirMode(false);
    ChoisirMode(true);
  }
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpDesiderataProfesseur::~TFicheImpDesiderataProfesseur() = default;

std::int32_t TFicheImpDesiderataProfesseur::NumeroDuMode() const {
  namespace W = WinImpDesiderataProfesseur;
  return options_.ModeDesiderata ? W::NumeroImpressionListe : W::NumeroImpressionFiche;
}

// Copies options_ into the controls. With chargement_ raised, the handlers and EnregistrerOptions
// return at once, so a half-filled form cannot overwrite options_. The former value is put back,
// not false, because the constructor calls this while still loading.
void TFicheImpDesiderataProfesseur::AppliquerOptions() {
  const bool avant = chargement_;
  chargement_ = true;
  const bool liste = options_.ModeDesiderata;
  RadioButtonDesiderata->setChecked(liste);
  RadioButtonFicheRenseignement->setChecked(!liste);
  // The two modes swap their settings: the list has the header and footer and the layout group,
  // the sheet the two option tabs.
  Imprimante->AfficherEntetePied(liste);
  Imprimante->SetOptions_Affichage(!liste);
  Imprimante->SetOptions2_Affichage(!liste);
  GroupBoxOption->setVisible(liste);
  CheckBoxUneListeParProf->setChecked(options_.UneListeParProf);
  CheckBoxDateDeRetour->setChecked(options_.DateDeRetour);
  DateRetourPicker->SetDateSansEvenement(options_.DateRetour);
  DateRetourPicker->setEnabled(options_.DateDeRetour);
  CheckBoxSaisieIndisponibilites->setChecked(options_.SaisieIndisponibilites);
  CheckBoxPasDeRencontre->setChecked(options_.PasDeRencontre);
  CheckBoxAvecDureeRencontre->setChecked(options_.AvecDureeRencontre);
  CheckBoxTexteIntroduction->setChecked(options_.TexteIntroduction);
  MemoTexteIntroduction->setPlainText(VersQString(options_.Introduction));
  QLineEdit* memos[4] = {MemoFacultative, MemoSouhaitee, MemoPrioritaire, MemoPasDeRencontre};
  for (std::size_t k = 0; k < 4; ++k) memos[k]->setText(VersQString(options_.Legendes[k]));
  chargement_ = avant;
}

void TFicheImpDesiderataProfesseur::EnregistrerOptions() {
  if (chargement_) return;
  Imprimante->EnregistrerOptions(WinImpDesiderataProfesseur::OctetsOptions(options_));
}

// Changes the mode and carries the options over to it, so both prints share them. Unlike the other
// handlers it does not test chargement_, so it is not to be called while the form is loading.
void TFicheImpDesiderataProfesseur::ChoisirMode(bool liste) {
  namespace W = WinImpDesiderataProfesseur;
  options_.ModeDesiderata = liste;
  // The other mode's number comes first, its own last. For the list: save under the sheet's
  // number, then under the list's, which stays current for the later saves.
  Imprimante->DefinirNumeroImpression(liste ? W::NumeroImpressionFiche : W::NumeroImpressionListe);
  EnregistrerOptions();
  Imprimante->DefinirNumeroImpression(NumeroDuMode());
  EnregistrerOptions();
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(options_)));
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(ProfesseursDeLaListe(true).size()), false);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(ProfesseursDeLaListe(false).size()), false);
  AppliquerOptions();
}

void TFicheImpDesiderataProfesseur::RadioButtonDesiderataClick() { ChoisirMode(true); }
void TFicheImpDesiderataProfesseur::RadioButtonFicheRenseignementClick() { ChoisirMode(false); }

// One handler for the six boxes: it copies them all whichever was clicked. Unticking the return
// date only disables the picker; the date itself is kept in options_.
void TFicheImpDesiderataProfesseur::CheckBoxClick() {
  if (chargement_) return;
  options_.UneListeParProf = CheckBoxUneListeParProf->isChecked();
  options_.DateDeRetour = CheckBoxDateDeRetour->isChecked();
  options_.SaisieIndisponibilites = CheckBoxSaisieIndisponibilites->isChecked();
  options_.PasDeRencontre = CheckBoxPasDeRencontre->isChecked();
  options_.AvecDureeRencontre = CheckBoxAvecDureeRencontre->isChecked();
  options_.TexteIntroduction = CheckBoxTexteIntroduction->isChecked();
  DateRetourPicker->setEnabled(options_.DateDeRetour);
  EnregistrerOptions();
}

void TFicheImpDesiderataProfesseur::DateRetourPickerDateChange() {
  if (chargement_) return;
  options_.DateRetour = DateRetourPicker->Date();
  EnregistrerOptions();
}

void TFicheImpDesiderataProfesseur::MemoTexteIntroductionExit() {
  if (chargement_) return;
  // The first four lines, each without its outer blanks, end to end.
  const QStringList lignes = MemoTexteIntroduction->toPlainText().split(QLatin1Char('\n'));
  std::string texte;
  for (int i = 0; i < std::min<qsizetype>(4, lignes.size()); ++i) texte += DepuisQString(lignes[i].trimmed());
  // Only the option is cut to the capacity. The field keeps what was typed until AppliquerOptions
  // next fills it with the joined text.
  options_.Introduction = LignesImpression::Coupe(texte, WinImpDesiderataParentsEleves::CapaciteIntroduction);
  EnregistrerOptions();
}

// niveau is checked because it indexes both the fields and options_.Legendes, which hold levels 0
// to 3.
void TFicheImpDesiderataProfesseur::MemoLegendeExit(int niveau) {
  if (chargement_ || niveau < 0 || niveau > 3) return;
  QLineEdit* memos[4] = {MemoFacultative, MemoSouhaitee, MemoPrioritaire, MemoPasDeRencontre};
  options_.Legendes[niveau] = LignesImpression::Coupe(DepuisQString(memos[niveau]->text().trimmed()),
                                                      WinImpDesiderataParentsEleves::CapaciteLegende);
  EnregistrerOptions();
}

// Choice 2 of the panel is the selection; any other value prints the whole list.
std::vector<std::uint32_t> TFicheImpDesiderataProfesseur::Professeurs() const {
  return ProfesseursDeLaListe(Imprimante->Choix() == 2);
}

// Sets up the report and builds its lines; returns how many there are, or -1 when they could not
// be built. The text to measure and the line height factor are set before CalculerLignesParPage,
// whose results then size the pages of lines.
int TFicheImpDesiderataProfesseur::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpDesiderataProfesseur;
  namespace I = ImpressionDesiderataProfesseur;
  // Shared because the report's callbacks use the lines after this function has returned; each
  // callback holds its own reference.
  auto impression = std::make_shared<I::TImpression>();
  const std::vector<std::uint32_t> professeurs = Professeurs();
  // A copy, so that the columns and the lines follow the same options even if a control changes
  // before the pages are drawn.
  const W::TOptions o = options_;
  const bool T = W::AvecColonneProfesseur(o, professeurs.size());
  report.TexteAMesurer = o.TexteIntroduction ? o.Introduction : std::string();
  report.LignesFixes = 0;
  if (o.ModeDesiderata) {
    report.CoeffHauteurLigne = 1.2;
  } else {
    report.CoeffHauteurLigne = 1.0;
    report.ImprimeDate = report.ImprimeNumeroPage = report.ImprimeEnteteDePage = report.ImprimePiedDePage = false;
    report.ImprimeCopyRight = false;
  }
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression, o, T](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const auto dessiner = [impression](auto&& f) {
      return [impression, f](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&, const QRectF& rect,
                             std::intptr_t colonne) {
        // Nothing is drawn for a fixed line, a line not read, or when there is no current line;
        // the last test also protects the dereference below.
        if (etat.EstLigneFixe || !etat.LigneLue || !impression->Courante) return;
        f(b, static_cast<int>(colonne), ligne, rect, *impression->Courante);
      };
    };
    if (o.ModeDesiderata) {
      // The weights add up to 1000 from the class to no meeting, plus 200 for the teacher, so the
      // columns fill the printable width exactly. The loop starts at role 1 when the teacher
      // column is left out.
      const double unite = r.LargeurImprimable / (1000.0 + 200 * (T ? 1 : 0));
      int colonne = 0;
      for (int role = T ? 0 : 1; role <= 10; ++role)
        bande.AjouterColonneMethode(0, 255, unite * I::PoidsListe[static_cast<std::size_t>(role)],
                                    dessiner([role](TQRVCLBande& b, int c, std::uint32_t l, const QRectF& rc,
                                                    const TLigneDesiderata& x) { I::DessinerListe(b, role, c, l, rc, x); }),
                                    ++colonne);
      return;
    }
    std::vector<int> poids;
    const std::vector<I::TColonneFiche> colonnes = I::ColonnesFiche(o.AvecDureeRencontre, o.PasDeRencontre, poids);
    // Sum of the weights from ColonnesFiche: 2 x (240 + 3 x 50) + 30 = 810, plus 2 x 60 for the
    // durations and 2 x 50 for no meeting.
    const double unite = r.LargeurImprimable / (810.0 + 120 * (o.AvecDureeRencontre ? 1 : 0) + 100 * (o.PasDeRencontre ? 1 : 0));
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
      const I::TColonneFiche c = colonnes[k];
      const bool d = o.AvecDureeRencontre, p = o.PasDeRencontre;
      bande.AjouterColonneMethode(0, 255, unite * poids[k],
                                  dessiner([c, d, p](TQRVCLBande& b, int n, std::uint32_t l, const QRectF& rc,
                                                     const TLigneDesiderata& x) { I::DessinerFiche(b, c, n, l, rc, x, d, p); }),
                                  static_cast<std::intptr_t>(k + 1));
    }
  };
  report.CalculerLignesParPage();
  // Made only now, since the lines are laid out by page and LignesParPage has just been
  // calculated. The callbacks see the new lines through the shared object.
  impression->Lignes = TLignesDesiderata(static_cast<int>(report.LignesParPage));
  W::TMiseEnPageFiche m;
  m.LignesIntroduction = report.LignesTexteMesure;
  m.HauteurLigne = report.HauteurLigne;
  bool construit = true;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    construit = W::ConstruireLignes(impression->Lignes, professeurs, o, m, ARe::ColonneTriListe(true, true));
  });
  // The meeting list is filled again and sorted for the display in use, then the screen is
  // refreshed. This comes before the test of construit so that it is also done when the build
  // failed.
  ARe::RemplirListeRencontres();
  ARe::TrierListeRencontres(
      ARe::ColonneTriListe(true, WinAffichage::GenreListeCourante() == ARe::GenreProfesseurs));
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(1);
  if (!construit) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
