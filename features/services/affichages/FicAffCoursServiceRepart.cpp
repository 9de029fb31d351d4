/*
 * Shows the courses of one distribution service as a grid inside a dialog, either to be read or to
 * be ticked. Remplir loads the service's course links into Relations; when a cell is painted, its
 * row gives the link, and the link makes its course current in the shared table. Because painting
 * moves those shared positions, the cell painter and the dialog both hold guards on them. The
 * column callbacks receive just the list, so they find the frame again through the dialog around
 * it. Ticks are kept as link numbers in Selection, changed by Basculer and copied out once the
 * dialog has been validated.
 */
#include "features/services/affichages/FicAffCoursServiceRepart.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

#include "model/repartition/WinAffRepartition.h"
#include "model/services/WinRelationServiceRepartCours.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinServiceRepartition.h"
#include "model/resources/WinProfesseur.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

// What the frame draws (named, for the unity build joins the displays'
// files).
namespace DessinCoursServiceRepart {

using Traduction::Traduire;
namespace RK = WinRelationServiceRepartCours;
namespace AR = WinAffRepartition;

const Traduction::TTexte TextesFicAffCoursServiceRepart[] = {
    {"FicAffCoursServiceRepartDuree", "Durée"},
    {"FicAffCoursServiceRepartPeriode", "Périodes"},
    {"FicAffCoursServiceRepartMatiere", "Matière"},
    {"FicAffCoursServiceRepartClasse", "Classes"},
    {"FicAffCoursServiceRepartProfesseur", "Professeur"},
    {"FicAffCoursServiceRepartBesoins", "Besoins"},
    {"FicAffCoursServiceRepartHintBesoins", "Le temps hebdomadaire que le cours apporte au service"},
    {"FicAffCoursServiceRepartHintBesoinsPeriodes",
     "Le temps hebdomadaire que le cours apporte au service, au prorata des semaines de ses périodes"},
    {"FicAffrepartitionParrofesseurDetailsDesCours", "Détail des cours du service"},
};

constexpr int Marge = 2;

// Loaded on the first call and kept until the program ends. A function is needed, not a global
// constant, because Qt cannot build a QPixmap before its application object exists.
const QPixmap& Coche() {
  static const QPixmap image = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  return image;
}

// The frame of a list: the dialog holding it, then its frame.
TCadreListeCoursServicerepart* CadreDe(TZemCustomList& l) {
  TXeCustomBoiteDeDialogue* d = TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(&l);
  // A dynamic_cast of a null pointer gives null, so a list outside any dialog and a list in
  // another kind of dialog both end in a null frame, which the callers test.
  auto* fd = dynamic_cast<TXeCustomSkinBoiteDeDialogue*>(d);
  return fd ? dynamic_cast<TCadreListeCoursServicerepart*>(fd->Cadre()) : nullptr;
}

// The link of a data row, 0 when none.
std::uint32_t LienDe(TZemCustomList& l, int ligne) {
  TCadreListeCoursServicerepart* cadre = CadreDe(l);
  // Relations has no entry for the title row: with one fixed row, row 1 is index 0, and the title
  // row gives -1 and so link 0.
  const int i = ligne - l.FixedRows();
  if (!cadre || i < 0 || i >= static_cast<int>(cadre->Relations.size())) return 0;
  return cadre->Relations[static_cast<std::size_t>(i)];
}

// A null key leaves the heading blank, as for the tick column. The canvas is shared by the cells,
// so the font is put back after the bold text.
void DessinerTitre(TZemCustomList& l, const QRect& r, const char* cle) {
  TCanevas& cv = l.Canvas();
  const QFont avant = cv.Police;
  cv.Police.setBold(true);
  cv.CouleurPolice = clBlack;
  cv.EcrireTexteCellule(r, Marge, 1, cle ? Traduire(cle) : std::string(), DT_CENTER | DT_VCENTER);
  cv.Police = avant;
}

// The course of a row made current (0 when the link or the course is gone).
std::uint32_t CoursDe(std::uint32_t lien) {
  TRelationServiceRepartCours k{};
  // The tests must stay in this order: k.Cours means something only once the link has been copied.
  // Success moves the course table's position, which DessinerPeriodes and the duration, week and
  // class texts then read, so a caller that must not disturb others guards that position first.
  if (lien == 0 || !RK::Unite().CopierArticle(lien, &k) || !WinCours::Unite().AllerA(k.Cours)) return 0;
  return k.Cours;
}

// The order must match the cols table in DeclarerColonnes, whose index is passed to
// DessinerCellule as the column: the fifth entry there, index 4, is painted as ColPeriode. A
// column added or moved in one must be added or moved in the other.
enum TColonneCours { ColSelection, ColDuree, ColFrequence, ColPonderation, ColPeriode, ColMatiere, ColClasse,
                     ColProfesseur, ColBesoins };

// Works on the current course, so it may run only after CoursDe has succeeded. Draws one coloured
// square, with the abbreviation, for each period of the course's calendar that the course can use,
// as far as they fit.
void DessinerPeriodes(TCanevas& cv, const QRect& r) {
  const TCours c = *WinCours::Unite().Tampon();
  QRect boite = r.adjusted(2, 2, -2, -2);
  // The floor of 4 keeps the step positive in a very low row, so the squares still advance.
  const int cote = std::max(boite.height(), 4);
  int x = boite.left();
  for (std::uint32_t p : WinRelationAlternancePeriodeCalendrier::ListerPeriodesDuCalendrier(c.Calendrier, false)) {
    TPeriode periode{};
    // A period is passed over, without leaving a gap, when it cannot be read or when its domain
    // shares nothing with the course's potential domain.
    if (!WinPeriode::Unite().CopierArticle(p, &periode) || (periode.DomainePeriode * c.DomainePotentiel).Vide())
      continue;
    // QRect::right() is the last pixel inside, hence the + 1. In a cell 70 wide and 20 high the
    // box is 66 by 16 and the step 18: squares start at 0, 18 and 36, and a fourth at 54 would end
    // at 70, so it is not drawn.
    if (x + cote > boite.right() + 1) break;
    const QRect carre(x, boite.top(), cote, boite.height());
    const std::uint32_t bgr = periode.Couleur;
    cv.CouleurPinceau = TColor(bgr);
    cv.RemplirRect(carre);
    cv.CouleurPolice = clBlack;
    cv.EcrireTexteCelluleSansFond(carre, 0, 0, std::string(periode.Abreviation), DT_CENTER | DT_VCENTER);
    x += cote + 2;
  }
}

void DessinerCellule(TZemCustomList& l, int col, int ligne, const QRect& r) {
  TCanevas& cv = l.Canvas();
  const std::uint32_t lien = LienDe(l, ligne);
  TCadreListeCoursServicerepart* cadre = CadreDe(l);
  // Handled before the guards and the course lookup, since a tick depends on the link alone.
  if (col == ColSelection) {
    cv.CouleurPinceau = clWhite;
    cv.RemplirRect(r);
    if (cadre && std::find(cadre->Selection.begin(), cadre->Selection.end(), lien) != cadre->Selection.end()) {
      const QPixmap& image = Coche();
      if (!image.isNull())
        cv.DessinerImage(QPoint(r.left() + (r.width() - image.width()) / 2, r.top() + (r.height() - image.height()) / 2),
                         image);
    }
    return;
  }
  // The background is filled before the course is looked up, so a row whose course is gone becomes
  // an empty cell and does not keep old pixels.
  cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  cv.RemplirRect(r);
  // Both positions are moved by CoursDe and given back on whichever return is taken below.
  TGardePosition gardeCours(WinCours::Unite());
  TGardePosition gardeLiens(RK::Unite());
  if (CoursDe(lien) == 0) return;
  // A copy, not a reference to the table's buffer: the text functions called below may move the
  // table, and c must go on describing this row's course.
  const TCours c = *WinCours::Unite().Tampon();
  cv.CouleurPolice = clBlack;
  std::string texte;
  std::uint32_t format = DT_LEFT;
  switch (col) {
    case ColDuree:
      texte = WinAffMatiere::TexteDureeCours();
      format = DT_RIGHT;
      break;
    case ColFrequence: {
      // Filled in by the call that follows; when it comes back true the text is underlined. This
      // case draws for itself and returns because it needs that font and centred text.
      bool accord = false;
      texte = WinCours::TexteSemaineCoursCourant(accord);
      const QFont avant = cv.Police;
      cv.Police.setUnderline(accord);
      cv.EcrireTexteCelluleSansFond(r, Marge, 1, texte, DT_CENTER | DT_VCENTER);
      cv.Police = avant;
      return;
    }
    case ColPonderation: {
      // The weighting's text is read from the current record, so the position has to move; the
      // guard limits that to this case. A weighting that is not found leaves the cell empty.
      TGardePosition garde(WinPonderation::Unite());
      if (WinPonderation::Unite().AllerA(c.Ponderation)) texte = WinPonderation::TextePonderationCourante();
      format = DT_RIGHT;
      break;
    }
    case ColPeriode: DessinerPeriodes(cv, r); return;
    case ColMatiere:
      if (WinMatiere::Unite().Existe(c.Matiere)) texte = WinMatiere::Unite().Valeur(c.Matiere, &TMatiere::Libelle);
      break;
    case ColClasse: texte = AR::TexteClassesDuCours(WinCours::Unite().NumeroCourant()); break;
    case ColProfesseur: texte = AR::TexteProfesseurDuLien(lien); break;
    case ColBesoins: {
      const std::int32_t d = AR::BesoinsDuLien(lien);
      // A negative time stands for no value and leaves the cell empty, while zero is written.
      if (d >= 0) texte = TCustomTime::DureeEnChaine(d, true, false);
      format = DT_RIGHT;
      break;
    }
    default: break;
  }
  cv.EcrireTexteCelluleSansFond(r, Marge, 1, texte, format | DT_VCENTER);
}

}  // namespace DessinCoursServiceRepart

namespace DCS = DessinCoursServiceRepart;

TCadreListeCoursServicerepart::TCadreListeCoursServicerepart(QWidget* parent) : TXeSkinFrame(parent) {}

TCadreListeCoursServicerepart::~TCadreListeCoursServicerepart() = default;

// Makes the list, so it must have run before Remplir or Basculer, which use FListeCours without
// testing it. The size set here is provisional: Remplir replaces it with the size the rows need.
bool TCadreListeCoursServicerepart::ChargerRessource() {
  FListeCours = new TXeSkinListe(Contenu());
  FListeCours->setObjectName(QStringLiteral("FListeCours"));
  FListeCours->SetXeSkinData(Habillage(1));
  DeclarerColonnes();
  resize(400, 200);
  return true;
}

void TCadreListeCoursServicerepart::DeclarerColonnes() {
  TXeSkinListe& l = *FListeCours;
  // Columns are added, never replaced, below; emptying the list first keeps a second call from
  // doubling them.
  l.SupprimerColonnes();
  struct TCol {
    const char* nom;
    int largeur;
    const char* titre;
    const char* bulle;
  };
  // True with no period or a single one: the hint then leaves out the sharing by weeks, which
  // matters only from two periods on.
  const bool periodes = WinPeriode::Unite().Nombre() < 2;
  const TCol cols[] = {
      {"ColSelection", DCS::Coche().width() + 4, nullptr, nullptr},
      {"ColDuree", 50, "FicAffCoursServiceRepartDuree", nullptr},
      {"ColFrequence", 40, "WinColonFrequenceCourt", "WinColonFrequenceLong"},
      {"ColPonderation", 50, "WinConstPonderationC", "WinConstPonderation"},
      {"ColPeriode", 70, "FicAffCoursServiceRepartPeriode", nullptr},
      {"ColMatiere", 140, "FicAffCoursServiceRepartMatiere", nullptr},
      {"ColClasse", 110, "FicAffCoursServiceRepartClasse", nullptr},
      {"ColProfesseur", 130, "FicAffCoursServiceRepartProfesseur", nullptr},
      {"ColBesoins", 60, "FicAffCoursServiceRepartBesoins",
       periodes ? "FicAffCoursServiceRepartHintBesoins" : "FicAffCoursServiceRepartHintBesoinsPeriodes"},
  };
  for (int k = 0; k < static_cast<int>(std::size(cols)); ++k) {
    const TCol& c = cols[k];
    // The callbacks outlive this local table, so they capture the pointer to the literal and the
    // index k by value, never c itself.
    const char* titre = c.titre;
    l.AjouterColonne(
        c.nom, c.largeur,
        [titre](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne == 0) DCS::DessinerTitre(li, r, titre);
        },
        nullptr,
        [k](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          DCS::DessinerCellule(li, k, ligne, r);
        },
        [](TZemCustomList& li, int, int ligne, bool& chainer, TypeToucheDeValidation&) {
          chainer = false;
          // Each column gets this handler, so acting on any cell of a row toggles its link, not
          // just on the tick. Basculer refuses the title row.
          if (TCadreListeCoursServicerepart* cadre = DCS::CadreDe(li)) cadre->Basculer(ligne);
        },
        c.bulle ? DCS::Traduire(c.bulle) : std::string());
  }
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecModification);
  o.Inclure(SansSelection);
  l.SetZemOptions(o);
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  // No bars are needed, as Remplir makes the list as large as its columns and rows.
  l.SetScrollBars(TScrollStyle::ssNone);
  l.SetFixedRows(1);
  l.ShowHint = true;
}

void TCadreListeCoursServicerepart::Remplir(std::uint32_t service, bool avecSelection) {
  AvecSelection = avecSelection;
  // Must come first: the weighting column's visibility and the row count both depend on it.
  // Selection is not touched; it starts empty because each dialog makes its own frame.
  Relations = DCS::AR::LiensCoursDuService(service);
  TXeSkinListe& l = *FListeCours;
  l.AfficherColonneParNom("ColSelection", AvecSelection);
  l.AfficherColonneParNom("ColPeriode", WinPeriode::Unite().Nombre() > 1);
  l.AfficherColonneParNom("ColPonderation", DCS::AR::AvecPonderation(Relations));
  l.InitialiserLignes(static_cast<int>(Relations.size()));
  // Measured only after the columns are shown or hidden and the rows counted, otherwise the dialog
  // would take the size of the former content.
  const int largeur = l.LargeurNecessaire(), hauteur = l.HauteurNecessaire();
  l.setGeometry(0, 0, largeur, hauteur);
  Contenu()->resize(largeur, hauteur);
  resize(largeur, hauteur);
  if (auto* d = dynamic_cast<TXeCustomSkinBoiteDeDialogue*>(TXeCustomBoiteDeDialogue::BoiteDeDialogueParente(this)))
    d->AjusterTailleAuCadre();
}

void TCadreListeCoursServicerepart::RecupererSelection(std::vector<std::uint32_t>& tableau) const {
  tableau = Selection;
}

void TCadreListeCoursServicerepart::Basculer(int ligne) {
  const int i = ligne - FListeCours->GetFixedRows();
  if (i < 0 || i >= static_cast<int>(Relations.size())) return;
  const std::uint32_t lien = Relations[static_cast<std::size_t>(i)];
  // Removing and adding at the end keeps the ticking order: ticking A, then B, then A twice more
  // leaves B, A.
  const auto it = std::find(Selection.begin(), Selection.end(), lien);
  if (it != Selection.end()) Selection.erase(it);
  else Selection.push_back(lien);
  FListeCours->Invalider();
}

namespace FicAffCoursServiceRepart {

namespace {

// The dialog made, filled for the service; the positions of the tables its
// painting moves kept until it is gone.
struct TDialogue {
  // The guards are declared before the dialog on purpose: members are destroyed in reverse order,
  // so the positions are given back only after the dialog, and any painting it does, has ended.
  TGardePosition services{WinServiceRepartition::Unite()};
  TGardePosition liens{DCS::RK::Unite()};
  TGardePosition cours{WinCours::Unite()};
  TGardePosition professeurs{WinProfesseur::Unite()};
  // Must stay declared before cadre, which is initialised from it.
  TXeSkinBoiteDeDialogue boite;
  TCadreListeCoursServicerepart* cadre;
  TDialogue(TXeBoutons boutons, const char* titre, std::uint32_t service, bool avecSelection)
      : boite(nullptr, boutons, DCS::Traduire(titre), TXeSkinBoiteDeDialogue::FabriqueDe<TCadreListeCoursServicerepart>(),
              Habillage(0)),
        cadre(dynamic_cast<TCadreListeCoursServicerepart*>(boite.Cadre())) {
    boite.setObjectName(QStringLiteral("BoiteCoursServiceRepart"));
    if (cadre) cadre->Remplir(service, avecSelection);
    boite.AjusterTailleAuCadre();
  }
};

}  // namespace

std::vector<std::uint32_t> ChoisirCoursARepartir(std::uint32_t service) {
  TDialogue d({XeBCancel, XeBOK}, "FicAffrepartitionParrofesseurSelectionnerLesCours", service, true);
  std::vector<std::uint32_t> choisis;
  // Just the result 1 counts as validated. An empty answer therefore means cancelled or validated
  // without a tick, and the caller cannot tell which.
  if (!d.cadre || d.boite.Executer() != 1) return choisis;
  d.cadre->RecupererSelection(choisis);
  return choisis;
}

void AfficherDetailsDesCours(std::uint32_t service, int x, int y, int droite, int bas) {
  TDialogue d({XeBFermer}, "FicAffrepartitionParrofesseurDetailsDesCours", service, false);
  if (!d.cadre) return;
  // The size is already final, since the constructor has filled the frame and fitted the dialog to
  // it.
  const QSize taille = d.boite.frameGeometry().size();
  // With droite 1000 and a dialog 400 wide, x 800 becomes 600. A dialog wider than the limit
  // starts at 0, so its left side stays visible. A limit of zero or less leaves the coordinate as
  // given.
  if (droite > 0) x = std::max(0, std::min(x, droite - taille.width()));
  if (bas > 0) y = std::max(0, std::min(y, bas - taille.height()));
  d.boite.move(x, y);
  d.boite.Executer();
}

void Initialiser() { Traduction::AjouterTextes(DCS::TextesFicAffCoursServiceRepart); }

}  // namespace FicAffCoursServiceRepart
}  // namespace zem
