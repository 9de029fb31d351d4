/*
 * Lists the courses that hinder the current council session and lets their priority be changed,
 * from the list itself or from two menu operations. Actualiser reads the session and its courses
 * into lignes_, CalculerValeurs sorts them, Remplir resizes the list and SelectionnerCours puts
 * the selection back. Rows move at each sort, so a selection is carried across as course numbers,
 * read before lignes_ changes. Synchroniser copies the selected rows into the course selection
 * shared with the course sheet, and the buttons and cell clicks call it before asking the model
 * for a change. Changes of priority end in SignalerChangementPriorite, with the rows sorted again
 * when the display is entered.
 */
#include "features/councils/ecrans/FicAffCoursGenantSession.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicChoixAffectationPrioriteCours.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/FicListeCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace ASC = WinAffSessionConseil;
using Traduction::Traduire;

const Traduction::TTexte TextesCoursGenants[] = {
    {"FicAffCoursGenantSessionTitre", "Cours gênants"},
    {"FicAffCoursGenantSessionMessage", "Sélectionnez une session de conseils dans la liste."},
    {"FicAffCoursGenantSessionCoursDansSession", "Cours gênants de la session"},
    {"FicAffCoursGenantSessionCoursConcernatLaSession", "Cours concernant la session"},
    {"FicAffCoursGenantSessionPriorite", "Prio."},
    {"FicAffCoursGenantSessionSelectionEnCours", "Sélection des cours en cours..."},
    {"FicAffCoursGenantSessionHint1", "Le jour et l'heure du cours"},
    {"FicAffCoursGenantSessionHint2", "La durée du cours"},
    {"FicAffCoursGenantSessionHint3",
     "Le cours est prioritaire sur les conseils : un conseil ne peut pas être placé sur un cours prioritaire "
     "d'un participant indispensable. Cliquez pour changer la priorité des cours sélectionnés."},
    {"FicAffCoursGenantSessionHint4", "Les professeurs du cours"},
    {"FicAffCoursGenantSessionHint5", "La matière du cours"},
    {"FicAffCoursGenantSessionHint6", "Les classes du cours"},
    {"FicAffCoursGenantSessionRefus",
     "Certains cours n'ont pas pu être rendus prioritaires : un conseil déjà placé les chevauche."},
};

// The columns: their names, the course list's column that draws them, the
// sort kind (a course column of the catalogue; the priority apart).
struct TColonneGenant {
  const char* Nom;
  const char* ColonneCours;
  std::uint8_t Tri;
  int Largeur;
};
// The entries stand in the order of their names, since the hint handler takes Colonnes[colonne -
// 1] for column colonne. The name also ends the key of the column's hint text, as in
// FicAffCoursGenantSessionHint3. A null ColonneCours marks the column this form draws itself.
constexpr TColonneGenant Colonnes[] = {
    {"1", "ColCoursJourHeure", 2, 110}, {"2", "ColCoursDuree", 1, 48},    {"3", nullptr, 7, 40},
    {"4", "ColCoursProf", 11, 160},     {"5", "ColCoursMatiere", 12, 160}, {"6", "ColCoursClasse", 13, 160},
};
// Must stay equal to the Tri of column "3": CalculerValeurs compares against it to read the
// priority itself instead of asking WinTri.
constexpr std::uint8_t TriPriorite = 7;

// Gives null for an unknown name, which Trier uses to refuse a column and CalculerValeurs to fall
// back on a default sort.
const TColonneGenant* ColonneDeNom(const std::string& nom) {
  for (const TColonneGenant& c : Colonnes)
    if (nom == c.Nom) return &c;
  return nullptr;
}

TFicheAffichageCoursGenantSession*& InstanceCoursGenants() {
  static TFicheAffichageCoursGenantSession* f = nullptr;
  return f;
}

// Centres the picture by taking half its size from the cell's centre: with a centre at x = 20, a
// picture 16 wide starts at 12. When the skin has no such picture, a bold red "!" is written
// instead, so the cell still shows that something is there.
void DessinerImageCentree(TCanevas& c, const char* nom, const QRect& r) {
  if (const QPixmap* image = ImageHabillage(nom, 0)) {
    c.DessinerImage(QPoint(r.center().x() - image->width() / 2, r.center().y() - image->height() / 2), *image);
    return;
  }
  c.CouleurPolice = clRed;
  c.Police.setBold(true);
  c.EcrireTexteCelluleSansFond(r, 2, 2, "!", DT_CENTER);
}

}  // namespace

TFicheAffichageCoursGenantSession::TFicheAffichageCoursGenantSession() {
  setObjectName(QStringLiteral("FicheAffichageCoursGenantSession"));
  setWindowTitle(VersQString(Traduire("FicAffCoursGenantSessionTitre")));
  PanelFenetreCoursSession = new QWidget(this);
  PanelFenetreCoursSession->setObjectName(QStringLiteral("PanelFenetreCoursSession"));
  DefinirPanneauPrincipal(PanelFenetreCoursSession);
  // The layout follows the size of this panel, watched through eventFilter, and not that of the
  // form.
  PanelFenetreCoursSession->installEventFilter(this);
  QWidget* p = PanelFenetreCoursSession;
  PanelMessageCoursSession = new QLabel(VersQString(Traduire("FicAffCoursGenantSessionMessage")), p);
  PanelMessageCoursSession->setObjectName(QStringLiteral("PanelMessageCoursSession"));
  PanelMessageCoursSession->setAlignment(Qt::AlignCenter);
  TitreCoursSession = new TXeSkinPanelTitre(p);
  TitreCoursSession->setObjectName(QStringLiteral("TitreCoursSession"));
  TitreCoursSession->SetTypeTitre(TT_Principal);
  TitreCoursSession->SetBoutonFermer(false);
  ListeCoursSession = new TXeSkinListe(p);
  ListeCoursSession->setObjectName(QStringLiteral("ListeCoursSession"));
  ListeCoursSession->SetDefaultRowHeight(19);
  ListeCoursSession->ShowHint = true;
  ListeCoursSession->SurSelection = [this](TZemCustomList& liste) {
    // The size of the change since the last synchronisation decides whether the waiting message is
    // shown. Going from 3 selected rows to 40 is a difference of 37 and runs directly; going from
    // 0 to 200 runs under the message.
    if (std::abs(liste.NombreLignesSelectionnees() - nombreSynchronises_) < 51)
      Synchroniser();
    else
      Patience::ExecuterEnPatientant(Traduire("FicAffCoursGenantSessionSelectionEnCours"), [this] { Synchroniser(); });
  };
  // A press on the priority cell of a row among several selected keeps
  // them: the change is for all of them.
  ListeCoursSession->SurRequeteSelection = [this](TZemCustomList& liste, TListCoord cellule) {
    // Cell coordinates count from 0 and include the fixed rows, while selection rows count from 1:
    // with two fixed rows, Y = 2 is row 1. Answering false refuses the new selection, so the rows
    // already selected stay for BasculerPriorite to work on.
    const int ligne = cellule.Y - liste.FixedRows() + 1;
    return !(ListeCoursSession->NomColonneAffichee(cellule.X + 1) == "3" && liste.NombreLignesSelectionnees() > 1 &&
             liste.EstSelectionnee(ligne));
  };
  ListeCoursSession->OnMouseDown = [this](TZemCustomList& liste, Qt::MouseButton b, TShiftState, int x, int y) {
    // In consultation nothing can be changed. The list then has a single fixed row, without the
    // button tested for below.
    if (b != Qt::LeftButton || WinFichier::EnConsultation()) return;
    int colonne = -1, ligne = -1;
    liste.MouseToCell(x, y, colonne, ligne);
    // The column is recognised by the name it has at its displayed position, counted from 1, hence
    // the + 1 on the cell's column.
    if (colonne < 0 || ligne < 0 || ListeCoursSession->NomColonneAffichee(colonne + 1) != "3") return;
    if (ligne >= liste.FixedRows())
      BasculerPriorite(ligne - liste.FixedRows() + 1);
    else if (ligne == 1)
      BoutonModifierPrioritesClick();
  };
  ListeCoursSession->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) {
    return colonne >= 1 && colonne <= 6 ? Bulle(Colonnes[colonne - 1].Nom, ligne) : std::string();
  };
  ListeCoursSession->SurTrierColonnes = [this](TXeSkinListe& liste, int) {
    const std::string c = liste.GetColonneTri(1);
    // When the list reports no sort column, the one in use is applied again, so the rows always
    // have an order.
    Trier(c.empty() ? FicAffCoursGenantSession::ColonneTri() : c);
  };
  DefinirColonnes();
  RemplacerInstance(InstanceCoursGenants());
}

TFicheAffichageCoursGenantSession::~TFicheAffichageCoursGenantSession() {
  if (InstanceCoursGenants() == this) InstanceCoursGenants() = nullptr;
}

std::string TFicheAffichageCoursGenantSession::TitreAffichage() const {
  return Traduire("FicAffCoursGenantSessionTitre");
}

// Rebuilds the columns from nothing, because Entrer calls this again on a list that already has
// them. The title row count depends on the consultation state, which is read here and so is
// renewed at each entry.
void TFicheAffichageCoursGenantSession::DefinirColonnes() {
  TXeSkinListe& l = *ListeCoursSession;
  l.SupprimerColonnes();
  for (const TColonneGenant& col : Colonnes) {
    const std::string cleBulle = std::string("FicAffCoursGenantSessionHint") + col.Nom;
    if (col.ColonneCours) {
      // The drawing functions outlive this loop, so they capture the pointer to the literal, which
      // lasts as long as the program, and not the loop's reference.
      const char* cours = col.ColonneCours;
      l.AjouterColonne(
          col.Nom, col.Largeur,
          [cours](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
            FicListeCours::DessinerTitreCours(liste, cours, ligne, r);
          },
          nullptr,
          [this, cours](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
            const int i = ligne - liste.FixedRows();
            // The list can ask for a cell while its row count and lignes_ differ, so the index is
            // checked before use. With two fixed rows, ligne 2 is index 0.
            if (i < 0 || static_cast<std::size_t>(i) >= lignes_.size()) return;
            WinAffCoursCellules::TContexte x;
            x.Consultation = WinFichier::EnConsultation();
            x.GroupeDeTravail = 7;
            FicListeCours::DessinerCelluleCours(liste, cours, lignes_[static_cast<std::size_t>(i)].Cours, etat, r, x);
          },
          nullptr, Traduire(cleBulle));
      continue;
    }
    // The priority: its title, the button under it, the picture of a
    // priority course.
    l.AjouterColonne(
        col.Nom, col.Largeur,
        [](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          TCanevas& c = liste.Canvas();
          if (ligne == 0) {
            c.Police.setBold(true);
            c.EcrireTexteCellule(r, 3, 2, Traduire("FicAffCoursGenantSessionPriorite"), DT_CENTER);
          } else if (ligne == 1) {
            DessinerImageCentree(c, "ModifEnMultiSelection", r);
          }
        },
        nullptr,
        [this](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const int i = ligne - liste.FixedRows();
          if (i < 0 || static_cast<std::size_t>(i) >= lignes_.size()) return;
          TCanevas& c = liste.Canvas();
          // A selected row keeps the background the list gave it; filling it with white would hide
          // the selection in this column.
          if (!etat.Contient(gdSelected)) {
            c.CouleurPinceau = clWhite;
            c.RemplirRect(r);
          }
          // The priority is asked of the model at each drawing and not kept in the row, so a
          // repaint is enough to show a new state.
          if (ASC::EstCoursGenantPrioritaire(session_, lignes_[static_cast<std::size_t>(i)].Cours))
            DessinerImageCentree(c, "CoursPrioritairePetit", r);
        },
        nullptr, Traduire(cleBulle));
  }
  // The second fixed row carries the priority button, and is left out in consultation. Row count
  // and row indexes are derived from this number, so it is set before SetRowCount.
  l.SetFixedRows(WinFichier::EnConsultation() ? 1 : 2);
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(lignes_.size()));
  l.SetNombreTris(1);
  l.SetColonneTri(1, FicAffCoursGenantSession::ColonneTri());
}

// Turns row numbers, counted from 1, into course numbers, which stay valid when the rows are
// sorted or reloaded. Rows outside lignes_ are skipped.
std::vector<std::uint32_t> TFicheAffichageCoursGenantSession::CoursSelectionnes() const {
  std::vector<std::uint32_t> r;
  const TXeSkinListe& l = *ListeCoursSession;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) {
    const int ligne = l.LigneSelectionnee(i);
    if (ligne >= 1 && static_cast<std::size_t>(ligne) <= lignes_.size())
      r.push_back(lignes_[static_cast<std::size_t>(ligne - 1)].Cours);
  }
  return r;
}

// Courses that are no longer listed are simply not selected again. An empty list is a valid
// argument: it clears the selection and, through Synchroniser, hides the course sheet.
void TFicheAffichageCoursGenantSession::SelectionnerCours(const std::vector<std::uint32_t>& cours) {
  TXeSkinListe& l = *ListeCoursSession;
  l.ViderSelection();
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (std::find(cours.begin(), cours.end(), lignes_[i].Cours) != cours.end())
      l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.Invalider();
  Synchroniser();

}

// Rebuilds the shared course selection from the selected rows instead of adjusting it, so whatever
// another display had put there is replaced.
void TFicheAffichageCoursGenantSession::Synchroniser() {
  const std::vector<std::uint32_t> cours = CoursSelectionnes();
  TSelectionCours& s = WinRubri::SelectionCourante();
  WinRubri::ReinitialiserSelection(s);
  for (const std::uint32_t c : cours) WinRubri::AjouterCoursASelection(c, false, s, WinPeriode::AnneeComplete);
  // Recorded before the early return below, so that an emptied selection also resets the count
  // SurSelection compares with.
  nombreSynchronises_ = static_cast<int>(cours.size());
  if (cours.empty()) {
    WinRubri::MasquerFicheCours();
    return;
  }
  // The occupations are computed once all the courses are in, and the sheet is told last, when the
  // selection is complete and the first selected course is the current one. No position guard is
  // used here, unlike in Bulle, so the move to that course remains after the call.
  WinRubri::CalculerOccupationsSelection(s);
  WinCours::AllerAuCours(cours.front());
  WinRubri::SignalerFicheCours(s, true);
}

// Gives each row its sort value and sorts in ascending order. An unknown column name falls back on
// 11, the sort of the teachers column.
void TFicheAffichageCoursGenantSession::CalculerValeurs() {
  const TColonneGenant* col = ColonneDeNom(FicAffCoursGenantSession::ColonneTri());
  const std::uint8_t tri = col ? col->Tri : 11;
  const WinTri::TContexteTri& contexte = WinTri::Contexte();
  // A priority course gets 0 and another 1, so the priority ones come first. Equal values are
  // ordered by course number: with 12 and 9 priority and 5 not, the rows become 9, 12, 5.
  for (TLigne& l : lignes_)
    l.Valeur = tri == TriPriorite ? 1 - static_cast<std::int32_t>(ASC::EstCoursGenantPrioritaire(session_, l.Cours))
                                  : WinTri::ValeurTriColonneCours(contexte, l.Cours, tri);
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    return a.Valeur != b.Valeur ? a.Valeur < b.Valeur : a.Cours < b.Cours;
  });
}

// The old selection is dropped because its row numbers would now designate other courses. Callers
// therefore take CoursSelectionnes before sorting or reloading, and give it to SelectionnerCours
// after this.
void TFicheAffichageCoursGenantSession::Remplir() {
  TXeSkinListe& l = *ListeCoursSession;
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(lignes_.size()));
  l.Invalider();
}

void TFicheAffichageCoursGenantSession::Trier(const std::string& colonne) {
  if (!ColonneDeNom(colonne)) return;
  // Stored before the test for rows, so a sort chosen on an empty list applies when rows arrive.
  FicAffCoursGenantSession::ColonneTri() = colonne;
  ListeCoursSession->SetColonneTri(1, colonne);
  if (lignes_.empty()) return;
  // Read before CalculerValeurs, which reorders lignes_ under the list's row numbers.
  const std::vector<std::uint32_t> gardes = CoursSelectionnes();
  CalculerValeurs();
  Remplir();
  SelectionnerCours(gardes);
}

void TFicheAffichageCoursGenantSession::Entrer() {
  // Tells the menu operations, through EstEntre, that the display is in use and must sort its rows
  // again after a change.
  entre_ = true;
  DefinirColonnes();
  Actualiser(0);
}

void TFicheAffichageCoursGenantSession::Sortir() {
  session_ = 0;
  // With no rows left, CoursSelectionnes gives nothing at the next entry, so a selection does not
  // survive leaving the display.
  lignes_.clear();
  nombreSynchronises_ = 0;
  ListeCoursSession->ViderSelection();
  ListeCoursSession->SetRowCount(ListeCoursSession->GetFixedRows());
  FicRbCns::Masquer();
  WinRubri::MasquerFicheCours();
  entre_ = false;
}

// Reloads everything from the current session. The selected courses are read first, while the rows
// still match the list, and those still present are selected again at the end.
void TFicheAffichageCoursGenantSession::Actualiser(std::int32_t) {
  const std::vector<std::uint32_t> gardes = CoursSelectionnes();
  session_ = ASC::SessionCourante();
  TSessionConseil s{};
  // A session number that can no longer be copied is treated as no session: the rows stay empty,
  // and the message takes the place of the title and the list.
  if (!WinSessionConseil::CopierSessionConseil(session_, s)) session_ = 0;
  lignes_.clear();
  const bool avec = session_ != 0;
  if (avec) {
    for (const std::uint32_t c : ASC::CoursGenantsDeLaSession(session_)) lignes_.push_back({c, 0});
    CalculerValeurs();
    std::string titre = s.Libelle.str();
    titre += " - ";
    titre += Traduire("FicAffCoursGenantSessionCoursDansSession");
    TitreCoursSession->SetCaption(titre);
  } else {
    TitreCoursSession->SetCaption(Traduire("FicAffCoursGenantSessionCoursConcernatLaSession"));
  }
  PanelMessageCoursSession->setVisible(!avec);
  TitreCoursSession->setVisible(avec);
  ListeCoursSession->setVisible(avec);
  Remplir();
  SelectionnerCours(gardes);
  Disposer();
}

namespace {

// What every change of priority tells: the courses left as they were, the
// base changed.
void SignalerChangementPriorite(const WinAffSessionConseil::TResultatPriorite& r) {
  if (r.Refuses > 0)
    VclDialogue::AfficherMessage(true, Traduire("FicAffCoursGenantSessionRefus"), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  if (r.Changes > 0) UniteTable::SignalerBaseModifiee();
}

// The Edit menu's items: the selected courses, or every course in the way
// of the current session, made priority (1) or not (0).
void ChangerPrioriteDepuisMenu(bool selectionSeulement, std::int32_t prioritaire) {
  // The session comes from the model and not from the form, because the menu can act when the form
  // was never made or has been left.
  const std::uint32_t session = ASC::SessionCourante();
  if (session == 0) return;
  const auto r = ASC::ChangerPrioriteCoursGenants(session, selectionSeulement, prioritaire != 0);
  TFicheAffichageCoursGenantSession* f = FicAffCoursGenantSession::Instance();
  // Only an entered form has rows to sort again; otherwise the result is reported without touching
  // the list.
  if (f && f->EstEntre())
    f->ApresChangementPriorite(r);
  else
    SignalerChangementPriorite(r);
}

}  // namespace

// Common end of the changes made while the display is entered. The new priorities can move rows
// when the sort is on that column, hence the selection saved and restored as courses.
void TFicheAffichageCoursGenantSession::ApresChangementPriorite(const WinAffSessionConseil::TResultatPriorite& r) {
  SignalerChangementPriorite(r);
  // The priority column sorts again.
  const std::vector<std::uint32_t> gardes = CoursSelectionnes();
  CalculerValeurs();
  Remplir();
  SelectionnerCours(gardes);
}

void TFicheAffichageCoursGenantSession::BoutonModifierPrioritesClick() {
  if (session_ == 0) return;
  bool prioritaire = true, tous = true;
  // Both values are filled in by the dialog, and a refusal there leaves everything unchanged.
  // "All" is the opposite of the model's selection-only argument, hence the !tous below.
  if (!FicChoixAffectationPrioriteCours::DemanderAffectationPriorite(ListeCoursSession->NombreLignesSelectionnees(),
                                                                     prioritaire, tous))
    return;
  // The model is given no list of courses, so the shared selection must match the selected rows
  // before it is asked to change them.
  Synchroniser();
  ApresChangementPriorite(ASC::ChangerPrioriteCoursGenants(session_, !tous, prioritaire));
}

// The clicked course decides for the whole selection: if it is not priority, all the selected
// courses are asked to become priority, including any that already are.
void TFicheAffichageCoursGenantSession::BasculerPriorite(int ligne) {
  if (session_ == 0 || ligne < 1 || static_cast<std::size_t>(ligne) > lignes_.size()) return;
  const std::uint32_t cours = lignes_[static_cast<std::size_t>(ligne - 1)].Cours;
  {
    namespace CG = WinCoursGenantSession;
    // The guard lives only in this block, so its hold on the position ends before the change
    // below. A course no longer recorded for the session stops the click here.
    TGardePosition garde(CG::Unite());
    if (!CG::ChercherCoursGenantSession(session_, cours)) return;
  }
  Synchroniser();
  ApresChangementPriorite(
      ASC::ChangerPrioriteCoursGenants(session_, true, !ASC::EstCoursGenantPrioritaire(session_, cours)));
}

// Texts are read from the current course, so the position is guarded and then moved to the row's
// course. An empty text is returned for a row out of range, a course not found, or the duration
// and priority columns.
std::string TFicheAffichageCoursGenantSession::Bulle(const std::string& colonne, int ligne) const {
  if (ligne < 1 || static_cast<std::size_t>(ligne) > lignes_.size()) return {};
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(lignes_[static_cast<std::size_t>(ligne - 1)].Cours)) return {};
  const TypeDomaineHebdomadaire annee = WinPeriode::AnneeComplete;
  if (colonne == "1") return WinAffMatiere::TexteJourCours() + " " + WinAffMatiere::TexteHeureCours();
  if (colonne == "4") return WinAffMatiere::TexteProfesseursCours(", ", annee);
  if (colonne == "5") return WinAffMatiere::TexteMatiereCours();
  if (colonne == "6") {
    std::uint8_t genres = 0;
    return WinAffMatiere::TexteClassesCours(genres, ", ", annee);
  }
  return {};
}

bool TFicheAffichageCoursGenantSession::eventFilter(QObject* o, QEvent* e) {
  // The event is only observed: it still goes on to the base class, which has its own handling.
  if (o == PanelFenetreCoursSession && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(o, e);
}

// The message and the list share the space below the title, which works because Actualiser shows
// one or the other. Sizes are kept from going negative in a very small panel.
void TFicheAffichageCoursGenantSession::Disposer() {
  QWidget* p = PanelFenetreCoursSession;
  const int largeur = p->width();
  TitreCoursSession->setGeometry(0, 0, largeur, 28);
  PanelMessageCoursSession->setGeometry(10, 40, std::max(0, largeur - 20), 60);
  ListeCoursSession->setGeometry(0, 33, largeur, std::max(0, p->height() - 33));
}

std::int32_t TFicheAffichageCoursGenantSession::GetTailleNecessaire(const TypeTailleAffichage&) {
  return std::max(ListeCoursSession->LargeurNecessaire(), 400);
}

namespace FicAffCoursGenantSession {

// The value lives outside the form, so the chosen sort remains when the form is destroyed and made
// again.
std::string& ColonneTri() {
  static std::string colonne = "4";
  return colonne;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesCoursGenants);
  ColonneTri().assign(1, '4');  // one character: GCC 12 sees a false overlap in the literal's copy
  // Both operations receive the wanted state as a number, where anything but 0 means priority;
  // they differ in acting on the selection or on the whole session.
  WinCommandesMenus::DefinirOperation("FicAffCoursGenantSession.ChangerPrioriteSelection",
                                      [](std::int32_t p) { ChangerPrioriteDepuisMenu(true, p); });
  WinCommandesMenus::DefinirOperation("FicAffCoursGenantSession.ChangerPrioriteSession",
                                      [](std::int32_t p) { ChangerPrioriteDepuisMenu(false, p); });
  WinArborescenceZEM::EnregistrerFiche("CONS", "CONS", "COURSGENANT",
                                       {"TFicheAffichageCoursGenantSession",
                                        [] { return new TFicheAffichageCoursGenantSession; }});
}

TFicheAffichageCoursGenantSession* Instance() { return InstanceCoursGenants(); }

// Deleting null does nothing, so this also holds when the display was never opened; the destructor
// clears the instance pointer.
void Finaliser() { delete InstanceCoursGenants(); }

}  // namespace FicAffCoursGenantSession
}  // namespace zem
