/*
 * Paints the service rows of WinServi in a skinned list and keeps the list's selection in step
 * with the program's course selection. Painting and clicks first turn a grid row into a service
 * row number, and every text or colour is then asked for by that number. Selecting rows stores the
 * result in variables of WinServi shared with other code, then selects the matching courses.
 * Opening or closing rows changes the ranks, so the selection is dropped and the row count set
 * again before the owner is told.
 */
#include "features/services/affichages/ListeServicesAffichee.h"

#include <QFont>
#include <QImage>
#include <QPixmap>

#include <algorithm>

#include "features/services/WinAffService.h"
#include "features/services/WinServi.h"
#include "framework/Traduction.h"
#include "model/courses/WinRubri.h"
#include "model/resources/WinDiscipline.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/Patience.h"
#include "ui/courses/WinAffCours.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::ListeServicesAffichee {

namespace {

namespace S = WinServi;
namespace A = WinAffService;
using Traduction::Traduire;

constexpr int Marge = 3;

// White and black are fixed; any other code is looked up in the colour set of the list's skin.
// CouleurSelection must not come here: the caller tests for it first.
TColor Couleur(TZemCustomList& l, int code) {
  switch (code) {
    case A::CouleurBlanche: return clWhite;
    case A::CouleurNoire: return clBlack;
    default: return CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), code);
  }
}

QPixmap Image(const char* nom) {
  return QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom));
}

void DessinerCellule(TZemCustomList& l, const TColonne& c, std::uint32_t n,
                     TListZemDrawState etat, const QRect& r) {
  const bool selection = etat.Contient(gdSelected);
  TCanevas& canevas = l.Canvas();
  const A::TStyle style = A::StyleLigne(n);
  // The canvas font is changed, not replaced, so family and size stay. Bold and italic are set
  // both ways, or a bold row would leave its style to the next cell drawn.
  QFont police = canevas.Police;
  police.setBold(style.Gras);
  police.setItalic(style.Italique);
  canevas.Police = police;
  const int fond = A::CouleurFondLigne(n, selection, c.Niveau);
  const int texte = A::CouleurTexteLigne(n, selection, c.Niveau);
  // CouleurSelection means that the canvas keeps the brush or text colour it already has.
  if (fond != A::CouleurSelection) canevas.CouleurPinceau = Couleur(l, fond);
  if (texte != A::CouleurSelection) canevas.CouleurPolice = Couleur(l, texte);
  const std::string t = c.Texte ? c.Texte(n) : std::string();
  switch (c.Dessin) {
    case TDessin::Discipline: {
      canevas.RemplirRect(r);
      const S::TLigneService& x = S::Ligne(n);
      // Only rows of level 1 name their discipline; on the others the cell is left as plain
      // background.
      if (x.Niveau() != 1) return;
      const TDiscipline& d = S::Disciplines()[x.Discipline];
      if (d.Nom.str().empty())
        canevas.EcrireTexteCellule(r, Marge, 1, Traduire("FicServiSansDiscipline"), DT_LEFT | DT_VCENTER);
      else
        canevas.EcrireTexteAvecComplement(d.Nom.str(), d.Libelle.str(), r, Marge, 1);
      return;
    }
    case TDessin::Texte:
      canevas.EcrireTexteCellule(r, Marge, 1, t, DT_LEFT | DT_VCENTER);
      break;
    case TDessin::Matiere:
      canevas.EcrireTexteCellule(r, Marge, 1, t, DT_LEFT | DT_VCENTER);
      if (A::CoursFilsPersonnalise(n)) {
        const QPixmap p = Image("CoursPersoFils");
        // Drawn after the text, so it covers the end of a long one. With r.right() at 99 and a
        // picture 12 wide, it starts at 85 and ends at 96.
        canevas.DessinerImage({r.right() - 2 - p.width(), r.top() + 1}, p);
      }
      break;
    case TDessin::Modalite: {
      // Set after the row's own colour and before the text, so red wins, except on a selected row,
      // which keeps its colour.
      if (A::CoEnseignementNonAdmis(n) && !selection) canevas.CouleurPolice = clRed;
      canevas.EcrireTexteCellule(r, Marge, 1, t, DT_LEFT | DT_VCENTER);
      if (A::EstCoEnseignement(n)) {
        const QPixmap p =
            Image(selection ? "CoursCoEnseignementSelection" : "CoursCoEnseignement");
        // Centred when it fits: in a cell 18 high, a picture of 12 starts 3 below the top. A
        // taller one starts at the top rather than above the cell.
        const int y = r.height() >= p.height() ? r.top() + (r.height() - p.height()) / 2 : r.top();
        canevas.DessinerImage({r.right() - 3 - p.width(), y}, p);
      }
      break;
    }
    case TDessin::Alternance:
      if (A::AlternanceParDefaut(n) && !selection) canevas.CouleurPolice = clRed;
      canevas.EcrireTexteCellule(r, Marge, 1, t, DT_RIGHT | DT_VCENTER);
      break;
    case TDessin::Duree:
      canevas.EcrireTexteCellule(r, Marge, 2, t, DT_RIGHT | DT_VCENTER);
      if (S::ModeClasses && S::Ligne(n).HorsEnseignement)
        canevas.DessinerImage(r.topLeft(), Image("CocheCroixRouge"));
      break;
    case TDessin::Valeur:
      canevas.EcrireTexteCellule(r, Marge, 2, t, DT_RIGHT | DT_VCENTER);
      break;
  }
}

}  // namespace

// The handlers set here capture this object, and it holds the list by reference: it must not be
// moved or copied away while the list can still call them. The list starts with its fixed rows
// alone; data rows come with InitialiserLignes.
TListeServices::TListeServices(TXeSkinListe& liste, int niveaux, int lignesFixes) : liste_(liste) {
  liste_.SetXeSkinData(Habillage(1));
  TZemCustomList& interne = *liste_.ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  liste_.SetDefaultRowHeight(19);
  liste_.SetRowCount(lignesFixes);
  liste_.SetFixedRows(lignesFixes);
  TZemOptions zem = liste_.GetZemOptions();
  zem.Inclure(AvecMultiSelec);
  zem.Inclure(AvecModification);
  liste_.SetZemOptions(zem);
  TListOptions options = liste_.GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(o);
  liste_.SetOptions(options);
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(12);
  liste_.GetCanvas().Police = police;
  liste_.SetNombreNiveaux(niveaux);
  liste_.ShowHint = true;
  liste_.SurSelection = [this](TZemCustomList&) {
    // The flag is up while this class changes the selection itself; without the test,
    // AppliquerSelection could call itself again through this handler.
    if (!enSelection_) AppliquerSelection();
  };
  liste_.OnBoutonNiveauClick = [this](TXeSkinListe&) { DeployerAuNiveau(); };
  liste_.SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) -> std::string {
    if (colonne < 1 || colonne > static_cast<int>(colonnes_.size())) return {};
    // Here ligne is already a display rank from 1, not a grid row, so no fixed rows are taken off.
    // The max keeps a negative row from becoming a huge unsigned rank.
    const std::uint32_t n = S::LigneAuRang(static_cast<std::uint32_t>(std::max(ligne, 0)));
    if (n == 0 || ligne > static_cast<int>(S::NombreLignesVisibles())) return {};
    const std::string nom = colonnes_[static_cast<std::size_t>(colonne - 1)].Nom;
    // Column names change meaning with the mode: "1" is the discipline for teachers but the class
    // for classes, and the teacher is in "2".
    if (!S::ModeClasses && nom == "1")
      return S::Ligne(n).Discipline != 0 ? A::TexteDiscipline(n) : std::string();
    if (nom == "1" || nom == "2") {
      // The resource: the class (classes), the teacher (teachers).
      if (S::ModeClasses && nom == "2") return {};
      return A::TexteRessource(n);
    }
    if (nom == "3") return A::TexteMatiere(n);
    if (nom == "4") return A::TexteRessourcesDuService(n);
    if (nom == "7" && S::ModeClasses) return A::TexteCoursAvec(n);
    return {};
  };
}

void TListeServices::DefinirColonnes(const std::vector<TColonne>& colonnes,
                                     const TDessinTitre& titre) {
  // Columns and translated titles are parallel vectors read by index when a title is painted, so
  // they must be replaced together. The cell drawing holds its own copy of the column instead.
  colonnes_ = colonnes;
  titres_.clear();
  for (const TColonne& c : colonnes_) titres_.push_back(Traduire(c.CleTitre));
  liste_.SupprimerColonnes();
  for (std::size_t i = 0; i < colonnes_.size(); ++i) {
    const TColonne c = colonnes_[i];
    liste_.AjouterColonne(
        c.Nom, c.Largeur,
        [this, titre, i](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          titre(l, colonnes_[i].Nom, titres_[i], ligne, r);
        },
        nullptr,
        [this, c](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const std::uint32_t n = LigneDeGrille(ligne);
          if (n != 0) DessinerCellule(l, c, n, etat, r);
        },
        [this](TZemCustomList&, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
          // The edit request is refused and used to open or close the row.
          continuer = false;
          Basculer(ligne);
        },
        c.CleBulle ? Traduire(c.CleBulle) : std::string());
  }
}

std::string TListeServices::TitreColonne(int position) const {
  // Looked up by name, since a display position need not be the index in the table.
  const std::string nom = liste_.NomColonneAffichee(position);
  for (std::size_t i = 0; i < colonnes_.size(); ++i)
    if (nom == colonnes_[i].Nom) return titres_[i];
  return {};
}

void TListeServices::AppliquerTaille(int taille) {
  // Sizes outside 1 to 7 take the nearest one: 0 gives index 0, 9 gives index 6.
  const std::size_t k = static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1);
  for (const TColonne& c : colonnes_)
    if (c.Tailles[k] > 0) liste_.SetLargeurColonneParNom(c.Nom, c.Tailles[k]);
}

std::uint32_t TListeServices::LigneDeGrille(int ligne) const {
  // With two fixed rows, grid row 2 gives rank 1, while row 1 gives rank 0 and so no service row.
  const int rang = ligne - liste_.GetFixedRows() + 1;
  if (rang < 1 || rang > static_cast<int>(S::NombreLignesVisibles())) return 0;
  return S::LigneAuRang(static_cast<std::uint32_t>(rang));
}

void TListeServices::Remplir() {
  // The order matters: AppliquerSelection reads the rows selected in the list, which
  // RestaurerSelection has just set from the courses.
  RestaurerSelection();
  AppliquerSelection();
  liste_.InitialiserLignes(static_cast<int>(S::NombreLignesVisibles()), 2);
  liste_.Invalider();
}

void TListeServices::AppliquerSelection() {
  std::vector<std::uint32_t> rangs;
  for (int i = 1; i <= liste_.NombreLignesSelectionnees(); ++i)
    rangs.push_back(static_cast<std::uint32_t>(liste_.LigneSelectionnee(i)));
  // WinServi widens the selected ranks to all the rows of their courses; the ranks it returns are
  // then selected in the list under the flag.
  const S::TSelectionLignes s = S::SelectionDesLignes(rangs);
  S::LignesDuGroupe = s.LignesDuGroupe;
  S::LignesSelectionnees = s.LignesSelectionnees;
  // The rows of the selected courses join the rows the user selected.
  enSelection_ = true;
  for (const std::uint32_t r : s.RangsASelectionner) liste_.SelectionnerLigne(static_cast<int>(r));
  enSelection_ = false;
  liste_.Invalider();
  if (s.SeulementDesCours && !s.Cours.empty()) {
    // The course sheet shows the courses, which the program's other lists
    // and grids take as their selection.
    WinAffCours::SelectionnerCours(s.Cours);
  } else {
    // With no row selected, the course selection is left alone, so filling a list that shows none
    // of the selected courses does not erase it. The sheet is hidden in both cases.
    if (!rangs.empty()) WinRubri::ReinitialiserSelection(WinRubri::SelectionCourante());
    WinRubri::MasquerFicheCours();
  }
}

void TListeServices::RestaurerSelection() {
  const TSelectionCours& selection = WinRubri::SelectionCourante();
  if (selection.Cours.Nombre == 0) return;
  std::vector<std::uint32_t> cours;
  for (std::uint32_t i = 1; i <= selection.Cours.Nombre; ++i)
    cours.push_back(selection.Cours.Valeur(i));
  std::sort(cours.begin(), cours.end());
  enSelection_ = true;
  liste_.ViderSelection();
  // The row count is set before selecting, because the ranks that follow refer to the rows now
  // visible, which may be more than the list had.
  liste_.InitialiserLignes(static_cast<int>(S::NombreLignesVisibles()), 0);
  for (const std::uint32_t r : S::RangsDesCours(cours)) liste_.SelectionnerLigne(static_cast<int>(r));
  enSelection_ = false;
}

void TListeServices::Basculer(int ligne) {
  const std::uint32_t n = LigneDeGrille(ligne);
  // Nothing is touched when the row did not open or close, so the selection survives such a click.
  if (n == 0 || !A::BasculerDeploiementLigne(n)) return;
  // Ranks below the row have shifted: if row 5 opens on 3 rows, the old rank 6 becomes 9, and a
  // kept selection would point at other rows. The list is emptied under the flag, so the program's
  // course selection does not change.
  S::LignesSelectionnees.clear();
  S::LignesDuGroupe.clear();
  enSelection_ = true;
  liste_.ViderSelection();
  enSelection_ = false;
  liste_.InitialiserLignes(static_cast<int>(S::NombreLignesVisibles()), 0);
  liste_.Invalider();
  if (ApresChangement) ApresChangement();
}

void TListeServices::DeployerAuNiveau() {
  // Read before the work starts and captured by value. Any row may move here, so the same reset as
  // in Basculer follows.
  const int niveau = liste_.NiveauCourant();
  Patience::ExecuterEnPatientant(
      Traduire(S::ModeClasses ? "FicAffServiceClasseDeploiementCours"
                              : "FicAffServiceProfesseurDeploiementCours"),
      [niveau] { S::DeployerAuNiveau(niveau); });
  enSelection_ = true;
  liste_.ViderSelection();
  enSelection_ = false;
  S::LignesSelectionnees.clear();
  S::LignesDuGroupe.clear();
  liste_.InitialiserLignes(static_cast<int>(S::NombreLignesVisibles()), 0);
  liste_.Invalider();
  // Called last, when the list already has its new row count; it may be unset.
  if (ApresChangement) ApresChangement();
}

}  // namespace zem::ListeServicesAffichee
