/*
 * Lists the meeting sessions with the classes of the current one below, and lets sessions be
 * created, edited, deleted and given a period. The vector sessions_ links row ranks to session
 * numbers: Remplir replaces it together with the row count, and selection, drawing and editing go
 * through it. SelectionSessionsChangee makes the selected session current for the model, the
 * display state and the class list. Forms and menu commands then work on that current session, so
 * it has to be set before they are called. Menu commands reach the window through
 * CouranteSessions.
 */
#include "features/meetings/FicListeSessionRencontre.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicAffListeClasseSessionRencontre.h"
#include "features/meetings/FicCreationSessionRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

namespace Aff = WinAffSessionRencontre;
namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

// Key of this list in the display's shared state. It is also compared with the current list kind
// to decide what the delete command removes and whether Masquer has anything to do.
constexpr std::uint8_t GenreListeSessions = 11;

const Traduction::TTexte TextesSessions[] = {
    {"FicListeSessionRencontreTitreSession", "Sessions de rencontres"},
    {"WinConstNom", "Nom"},
    {"FicListeSessionRencontreNomSession", "Nom de la session"},
    {"FicListeSessionRencontreTitreListeJour", "Jour"},
    {"FicListeSessionRencontreJourSession", "Jour de la session"},
    {"FicListeSessionRencontreTitreListeDebut", "Début"},
    {"FicListeSessionRencontreDebutSession", "Heure de début de la session"},
    {"FicListeSessionRencontreTitreListeDuree", "Durée"},
    {"FicListeSessionRencontreDureeSession", "Durée de la session"},
    {"FicListeSessionRencontreTitreListeRencontre", "Rencontre"},
    {"FicListeSessionRencontreDureeRencontreparDefaut", "Durée d'une rencontre par défaut"},
    {"FicListeSessionRencontrePeriodeSession", "Période dont les cours donnent les rencontres"},
    {"FicListeSessionRencontrenouvelleSession", "Nouvelle session"},
    {"FicListeSessionRencontreNouveauCourt", "Nouvelle"},
    {"FicListeSessionRencontreNouveauLong", "Créer une session"},
};

// Titre and Bulle are translation keys. The title is translated at each paint, the hint once when
// the column is added.
struct TColonneSessions {
  const char* Titre;
  const char* Bulle;
  int Largeur;
};
// The position fixes the column number: entry 0 is column 1, and so on up to 6.
// TexteCelluleSessions, Edition and LargeursSessions all count on this order, so moving an entry
// means changing them too.
const TColonneSessions ColonnesSessions[] = {
    {"WinConstNom", "FicListeSessionRencontreNomSession", 95},
    {"FicListeSessionRencontreTitreListeJour", "FicListeSessionRencontreJourSession", 65},
    {"FicListeSessionRencontreTitreListeDebut", "FicListeSessionRencontreDebutSession", 55},
    {"FicListeSessionRencontreTitreListeDuree", "FicListeSessionRencontreDureeSession", 55},
    {"FicListeSessionRencontreTitreListeRencontre",
     "FicListeSessionRencontreDureeRencontreparDefaut", 70},
    {"WinConstPeriode", "FicListeSessionRencontrePeriodeSession", 80},
};
// Column widths by display size.
constexpr int LargeursSessions[6][10] = {
    {95, 115, 115, 120, 140, 150, 170, 170, 170, 170}, {55, 60, 60, 65, 65, 65, 65, 65, 65, 65},
    {55, 60, 55, 65, 65, 65, 65, 65, 65, 65},          {55, 60, 55, 60, 60, 60, 60, 60, 60, 60},
    {55, 60, 70, 70, 70, 70, 80, 80, 80, 80},          {55, 75, 70, 80, 87, 94, 109, 109, 109, 109},
};

// Column 5 is written in minutes, so 15 reads "15 mn", while the start and the duration of the
// session go through TexteHeure. The default case serves column 6, the period.
std::string TexteCelluleSessions(const TSessionRencontre& s, int colonne) {
  switch (colonne) {
    case 1:
      return s.Libelle.str();
    case 2:
      return FormatDateTime("dd/mm/yy", s.Jour);
    case 3:
      return Aff::TexteHeure(s.DebutSession);
    case 4:
      return Aff::TexteHeure(s.Duree);
    case 5: {
      std::string t = std::to_string(s.DureeRencontre);
      t += " mn";
      return t;
    }
    default:
      return Aff::LibellePeriodeSession(s.Periode);
  }
}

// Holds the window without owning it; the menu commands test it for null before use.
TFicheListeSessionRencontre*& CouranteSessions() {
  static TFicheListeSessionRencontre* f = nullptr;
  return f;
}

}  // namespace

namespace FicListeSessionRencontre {

TFicheListeSessionRencontre* FenetreCourante() { return CouranteSessions(); }

// The commands capture no window: each looks up the current one when it runs, so a command chosen
// after the window has gone does nothing instead of using a dead pointer.
void Initialiser() {
  Traduction::AjouterTextes(TextesSessions);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "RENC", "SESS", "",
      {"TFicheListeSessionRencontre", [] { return std::make_shared<TFicheListeSessionRencontre>(); }});
  WinCommandesMenus::DefinirOperation("FicListeSessionRencontre.ModifierPeriode", [](std::int32_t) {
    if (TFicheListeSessionRencontre* f = CouranteSessions()) f->ChoisirPeriode();
  });
  // The one delete item of the meetings' work group: the session over the
  // sessions list, the selected meetings anywhere else.
  WinCommandesMenus::DefinirOperation("FicListeSessionRencontre.SupprimerSession", [](std::int32_t) {
    // The test is on the list being displayed, not on whether a sessions window exists, because
    // that window can still exist while another list is shown.
    if (WinAffichage::GenreListeCourante() != GenreListeSessions) {
      if (!WinFichier::EnConsultation()) WinAffRencontre::SupprimerRencontresSelectionnees();
      return;
    }
    if (TFicheListeSessionRencontre* f = CouranteSessions()) f->SupprimerSessionSelectionnee();
  });
  WinCommandesMenus::DefinirOperation("FicCreationSessionRencontre.ModifierSession",
                                      [](std::int32_t mode) {
                                        // Consultation is tested before the form opens. The
                                        // display is refreshed only if the form reports a change,
                                        // so a cancelled form costs no refresh.
                                        if (WinFichier::EnConsultation()) return;
                                        if (FicCreationSessionRencontre::ModifierSessionRencontreParFiche(
                                                static_cast<int>(mode)))
                                          WinAffichage::ActualiserAffichage(true, 1, 1, 0);
                                      });
  WinCommandesMenus::DefinirOperation(
      "FicAffListeClasseSessionRencontre.AjouterClasses", [](std::int32_t) {
        // The conditions are evaluated in order: the class chooser opens only if a window exists
        // and the file is not in consultation, and the refresh follows only if it returns true.
        if (TFicheListeSessionRencontre* f = CouranteSessions();
            f && !WinFichier::EnConsultation() && f->ListeClasses->AjouterClassesSession(QRect()))
          WinAffichage::ActualiserAffichage(false, 0, 0, 0);
      });
}

void Finaliser() { CouranteSessions() = nullptr; }

}  // namespace FicListeSessionRencontre

TCustomFicheListeSessionsRencontres::TCustomFicheListeSessionsRencontres(QWidget* parent)
    : TCustomFicheListe(parent) {}

TCustomFicheListeSessionsRencontres::~TCustomFicheListeSessionsRencontres() = default;

// The sessions list and the class panel share one outer panel, which Afficher moves into the
// display. Both lists exist before the selection handler is connected, since that handler fills
// the class list.
TFicheListeSessionRencontre::TFicheListeSessionRencontre(QWidget* parent)
    : TCustomFicheListeSessionsRencontres(parent) {
  setObjectName(QStringLiteral("FicheListeSessionRencontre"));
  PanelListeSessionRencontre = new QWidget(this);
  PanelListeSessionRencontre->setObjectName(QStringLiteral("PanelListeSessionRencontre"));
  PanelTitreListeSessionRencontre = new TXeSkinPanelTitre(PanelListeSessionRencontre);
  PanelTitreListeSessionRencontre->setObjectName(QStringLiteral("PanelTitreListeSessionRencontre"));
  PanelTitreListeSessionRencontre->SetTypeTitre(TT_Principal);
  PanelTitreListeSessionRencontre->SetBoutonFermer(false);
  ListeSessions = new TXeSkinListe(PanelListeSessionRencontre);
  ListeSessions->setObjectName(QStringLiteral("ListeSessions"));
  ListeSessions->SetXeSkinData(Habillage(1));
  PanelClasses = new QWidget(PanelListeSessionRencontre);
  PanelClasses->setObjectName(QStringLiteral("PanelClasses"));
  ListeClasses = new TFicheAffListeClasseSessionRencontre(PanelClasses);
  TitreCourt = Traduire("FicListeSessionRencontreTitreSession");
  TitreLong = TitreCourt;
  PreparerListeRessources(*ListeSessions, Traduire("FicListeSessionRencontreNouveauCourt"),
                          Traduire("FicListeSessionRencontreNouveauLong"), "");
  ListeSessions->SetAvecBoutonCle(false);
  // Without the creation option there is no row for a new session, so the list goes down to a
  // single fixed row that holds the titles.
  if (WinFichier::EnConsultation()) {
    TZemOptions zem = ListeSessions->GetZemOptions();
    for (TZemOption o : {AvecCreation, AvecSuppression, AvecModification}) zem.Exclure(o);
    ListeSessions->SetZemOptions(zem);
    ListeSessions->SetRowCount(1);
    ListeSessions->SetFixedRows(1);
  }
  // One session at a time is current; the list keeps one row selected.
  TZemOptions zem = ListeSessions->GetZemOptions();
  zem.Exclure(AvecMultiSelec);
  ListeSessions->SetZemOptions(zem);
  // A selection made while a cell is being edited is still published, but without the wider
  // display refresh, which could otherwise disturb the edit in progress.
  ListeSessions->SurSelection = [this](TZemCustomList&) {
    SelectionSessionsChangee(!ListeSessions->ListeInterne()->EditionEnCours());
  };
  // No test is needed here, as the method itself refuses consultation and an empty selection.
  ListeSessions->SurSuppression = [this](TZemCustomList&) { SupprimerSessionSelectionnee(); };
  PanelListeSessionRencontre->hide();
  CouranteSessions() = this;
}

// A window built later may already be the current one, in which case its pointer is left alone.
TFicheListeSessionRencontre::~TFicheListeSessionRencontre() {
  if (CouranteSessions() == this) CouranteSessions() = nullptr;
}

// Ranks start at 1 and anything outside the vector gives 0, the value used for no session. With
// sessions 4 and 9, rank 1 gives 4, rank 2 gives 9 and rank 3 gives 0.
std::uint32_t TCustomFicheListeSessionsRencontres::SessionDeLigne(int rang) const {
  return rang >= 1 && rang <= static_cast<int>(sessions_.size())
             ? sessions_[static_cast<std::size_t>(rang - 1)]
             : 0;
}

// Cell procedures keep only the column number and look the session up at each paint, so a renamed
// or moved session shows correctly after a repaint without defining the columns again.
void TFicheListeSessionRencontre::DefinirColonnes() {
  ListeSessions->SupprimerColonnes();
  for (int i = 0; i < 6; ++i) {
    const TColonneSessions& c = ColonnesSessions[i];
    const int colonne = i + 1;
    // Copying the pointer into the procedure is enough, because it designates a string literal of
    // the static table.
    const char* titre = c.Titre;
    ListeSessions->AjouterColonne(
        std::to_string(colonne), c.Largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, Traduire(titre), DT_LEFT);
        },
        colonne == 1 ? TProcDessinColonne([](TZemCustomList& l, int, int, TListZemDrawState,
                                             const QRect& r) {
          // Only column 1 gets this procedure, so the invitation to create a session appears once
          // in its row and not at all in consultation.
          if (WinFichier::EnConsultation()) return;
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.CouleurPolice = clNavy;
          cv.EcrireTexteCellule(r, 3, 2, Traduire("FicListeSessionRencontrenouvelleSession"),
                                DT_LEFT);
        })
                     : TProcDessinColonne(nullptr),
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // The first row after the fixed ones is rank 1. A rank without a session, or a session
          // no longer in the table, yields a null pointer and the cell is left undrawn.
          const int rang = ligne - l.FixedRows() + 1;
          const TSessionRencontre* s = RSR::Unite().Vue().Si(SessionDeLigne(rang));
          if (!s) return;
          l.Canvas().EcrireTexteCellule(r, 3, 2, TexteCelluleSessions(*s, colonne), DT_LEFT);
        },
        Edition(colonne), Traduire(c.Bulle));
  }
  ListeSessions->SetOrdreSaisie(1, 1);
}

// Returns one procedure per column. Each path sets continuer to false first, then refuses
// consultation, so no branch below has to test it again.
TProcEditionColonne TFicheListeSessionRencontre::Edition(int colonne) {
  return [this, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                         TypeToucheDeValidation& touche) {
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    // The creation row is the last fixed row: with two fixed rows, row 1 creates and row 2 is the
    // session of rank 1.
    const bool creation = ligne == l.FixedRows() - 1;
    if (creation) {
      if (colonne != 1) return;
      if (FicCreationSessionRencontre::CreerSessionRencontreParFiche()) {
        // The new number is read before the refill, because selecting rows there may change the
        // current session. Actualiser then brings the session into sessions_, without which
        // SelectionnerSessionRencontre would not find it, and the last call publishes it.
        const std::uint32_t nouvelle = RSR::SessionRencontreCourante();
        Actualiser(0);
        SelectionnerSessionRencontre(nouvelle);
        SelectionSessionsChangee(true);
      }
      return;
    }
    const std::uint32_t session = SessionDeLigne(ligne - l.FixedRows() + 1);
    const TSessionRencontre* s = RSR::Unite().Vue().Si(session);
    if (!s) return;
    // The form opened for columns 3 to 5 and ChoisirPeriode receive no session number, so the
    // clicked session has to become the current one first.
    RSR::SessionRencontreCourante() = session;
    switch (colonne) {
      case 1: {
        // The edit works on a copy of the name. ModifierLibelleParSaisie runs only if the entry
        // was confirmed, and the list is refilled only if it returns true.
        std::string texte = s->Libelle.str();
        if (Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 25, true, true,
                                             nullptr, touche, texte) &&
            Aff::ModifierLibelleParSaisie(session, texte))
          Actualiser(0);
        return;
      }
      case 2: {
        // Typed or picked in the school year; the list then checks the day.
        TDateTime jour = s->Jour;
        // The date entry is bounded by the first and last day of the school year held in the base
        // settings.
        const TypeInfosBase& base = WinPreference::InfosBaseCourante();
        if (XebsSkinDateEdit::SaisirDate(l.viewport(), l.RectangleCellule(col, ligne), jour,
                                         base.DateDebutAnnee, base.DateFinAnnee) &&
            SaisirJour(session, jour))
          WinAffichage::ActualiserAffichage(true, 1, 1, 0);
        return;
      }
      case 3:
      case 4:
      case 5:
        // The form's mode is the column number less 2: the start, column 3, gives 1, the session's
        // duration gives 2 and the default meeting duration gives 3.
        if (FicCreationSessionRencontre::ModifierSessionRencontreParFiche(colonne - 2))
          WinAffichage::ActualiserAffichage(true, 1, 1, 0);
        return;
      default:
        ChoisirPeriode();
        return;
    }
  };
}

bool TFicheListeSessionRencontre::SaisirJour(std::uint32_t session, TDateTime jour) {
  return Aff::ModifierJourParSaisie(session, jour);
}

// Reached from the period cell and from the menu command, hence its own test for an existing
// session and for consultation.
void TFicheListeSessionRencontre::ChoisirPeriode() {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (!RSR::ExisteSessionRencontre(session) || WinFichier::EnConsultation()) return;
  QMenu menu;
  menu.setObjectName(QStringLiteral("MenuPeriodeSession"));
  menu.setTitle(VersQString(Traduire("WinAffSessionRencontrePeriodeSession")));
  {
    // Going through the periods moves the table's current record, which NumeroCourant reads. The
    // inner block ends the guard before the menu opens, so it does not last while the user is
    // choosing.
    TGardePosition garde(WinPeriode::Unite());
    WinPeriode::Unite().Parcourir(5, [&] {
      const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
      QAction* a = menu.addAction(VersQString(Aff::LibellePeriodeSession(p)));
      // The period number travels with the menu entry, so the choice does not depend on the label,
      // which two periods might share.
      a->setData(QVariant::fromValue(p));
      QFont f = a->font();
      f.setBold(true);
      a->setFont(f);
      return false;
    });
  }
  // A menu closed without a choice returns null, and the session keeps its period.
  const QAction* choisie = menu.exec(QCursor::pos());
  if (!choisie) return;
  if (Aff::ModifierPeriodeSession(session, choisie->data().toUInt())) Actualiser(0);
}

// Once the deleted session has left sessions_, Actualiser no longer finds it and falls back to the
// first row; the last call then makes that session current, or 0 if none is left. Clearing the
// stored selection keeps the deleted number from being restored from there.
void TFicheListeSessionRencontre::SupprimerSessionSelectionnee() {
  if (WinFichier::EnConsultation() || ListeSessions->NombreLignesSelectionnees() == 0) return;
  const std::uint32_t session = SessionDeLigne(ListeSessions->LigneSelectionnee(1));
  if (!Aff::SupprimerSessionAvecConfirmation(session)) return;
  Traces::ViderListe(WinAffichage::InfosListe(GenreListeSessions).Selection);
  Actualiser(0);
  SelectionSessionsChangee(true);
}

// The rows are filled before the stored selection is applied, since it is looked up in sessions_.
// The selection is then published without asking for another refresh of the display being built.
void TFicheListeSessionRencontre::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  PanelListeSessionRencontre->hide();
  DefinirColonnes();
  PanelListeSessionRencontre->setParent(parent);
  PanelTitreListeSessionRencontre->SetCaption(RecupereTitre(options));
  PanelListeSessionRencontre->show();
  Remplir();
  AppliquerSelection(WinAffichage::InfosListe(GenreListeSessions).Selection);
  SelectionSessionsChangee(false);
}

void TFicheListeSessionRencontre::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  // The size index is capped at 9, the last of the ten widths, so a larger value reads that width
  // instead of running past the table.
  const std::size_t indice = std::min<std::size_t>(taille.IndiceTaille, 9);
  for (int i = 0; i < 6; ++i) ListeSessions->SetLargeurColonne(i + 1, LargeursSessions[i][indice]);
  // The period is shown only when the base has calendars.
  ListeSessions->SetLargeurColonne(6, WinPeriode::Unite().Nombre() > 1 ? LargeursSessions[5][indice] : 0);
  // The width asked for is the sum of the columns, one pixel each, 2 more and a margin of 20. At
  // index 0 with the period shown, that is 370 + 6 + 2 + 20 = 398; without it, 343. A narrower
  // rectangle is left as it is.
  int largeur = 2;
  for (int i = 1; i <= 6; ++i) largeur += ListeSessions->GetLargeurColonne(i) + 1;
  rect.Right = rect.Left + std::min(rect.Largeur(), largeur + 20);
  PanelListeSessionRencontre->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelPreResize();
}

// The sessions take the upper half under the title and the classes the lower one. A height of 400
// gives a list of 173 from 27 and a class panel of 194 from 206; max keeps a very small panel from
// giving negative heights.
void TFicheListeSessionRencontre::PanelPreResize() {
  const int largeur = PanelListeSessionRencontre->width();
  const int hauteur = PanelListeSessionRencontre->height();
  const int moitie = hauteur / 2;
  PanelTitreListeSessionRencontre->setGeometry(0, 0, largeur, 22);
  ListeSessions->setGeometry(0, 27, largeur, std::max(0, moitie - 27));
  PanelClasses->setGeometry(0, moitie + 6, largeur, std::max(0, hauteur - moitie - 6));
  ListeClasses->setGeometry(0, 0, PanelClasses->width(), PanelClasses->height());
  ListeClasses->PlacerListeClassesSession();
}

// The vector and the row count change together; if one were updated alone, rows would be matched
// with the wrong sessions.
void TFicheListeSessionRencontre::Remplir() {
  sessions_ = Aff::SessionsDansLOrdre();
  ListeSessions->InitialiserLignes(static_cast<int>(sessions_.size()), 2);
}

// The mode is ignored. The selection is saved as session numbers before the refill, because a
// renamed session or a new day can move rows: session 9 selected on row 2 is found again if it
// comes back on row 1. The stored selection serves only when no row was selected.
void TFicheListeSessionRencontre::Actualiser(std::uint8_t) {
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  Remplir();
  AppliquerSelection(selection.Nombre != 0
                         ? selection
                         : WinAffichage::InfosListe(GenreListeSessions).Selection);
  // The local list is freed here after AppliquerSelection has read it, which pairs with
  // InitialiserListe above.
  Traces::LibererListe(selection);
  ListeSessions->Invalider();
  ListeClasses->RemplirListeClassesSession();
  PanelPreResize();
}

// Does nothing unless the sessions list is the current kind. With the vector emptied, each rank
// gives session 0, and the panel comes back as a child so that it outlives the display's parent.
void TFicheListeSessionRencontre::Masquer() {
  if (WinAffichage::GenreListeCourante() != GenreListeSessions) return;
  sessions_.clear();
  PanelListeSessionRencontre->hide();
  PanelListeSessionRencontre->setParent(this);
}

// Rows without a session are left out, so 0 does not enter the list; the numbers come out sorted.
void TCustomFicheListeSessionsRencontres::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  for (int i = 1; i <= RecupereListe()->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t s = SessionDeLigne(RecupereListe()->LigneSelectionnee(i)))
      Traces::InsererTrie(s, liste);
}

// Sessions that are no longer shown are skipped without an error. The selection ends up empty only
// when there are no sessions at all.
void TCustomFicheListeSessionsRencontres::AppliquerSelection(const TListeNumeros& liste) {
  RecupereListe()->ViderSelection();
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
    const auto it = std::find(sessions_.begin(), sessions_.end(), liste.Valeur(i));
    if (it != sessions_.end())
      RecupereListe()->SelectionnerLigne(static_cast<int>(it - sessions_.begin()) + 1);
  }
  // Without a selection, the first session is the one shown.
  if (RecupereListe()->NombreLignesSelectionnees() == 0 && !sessions_.empty())
    RecupereListe()->SelectionnerLigne(1);
  RecupereListe()->Invalider();
}

// Leaves everything untouched if the session is not in sessions_. It makes the session current and
// marks its row, while the class list and the display state follow in SelectionSessionsChangee,
// which the caller runs next.
void TFicheListeSessionRencontre::SelectionnerSessionRencontre(std::uint32_t session) {
  const auto it = std::find(sessions_.begin(), sessions_.end(), session);
  if (it == sessions_.end()) return;
  RSR::SessionRencontreCourante() = session;
  ListeSessions->ViderSelection();
  ListeSessions->SelectionnerLigne(static_cast<int>(it - sessions_.begin()) + 1);
  ListeSessions->Invalider();
}

// The flag blocks re-entry: filling the class list or refreshing the display may select rows
// again, and those events return at once. The flag is lowered only after the refresh.
void TFicheListeSessionRencontre::SelectionSessionsChangee(bool actualiser) {
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListeSessions);
  RecupereSelection(infos.Selection);
  Traces::ViderListe(infos.Extraction);
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i)
    Traces::InsererTrie(infos.Selection.Valeur(i), infos.Extraction);
  // The first number of the sorted selection becomes the current session, and 0 stands for none.
  // EtatAffichages gets the matching flag before the class list is filled and the display
  // refreshed.
  const std::uint32_t session =
      infos.Selection.Nombre != 0 ? infos.Selection.Valeur(1) : 0;
  RSR::SessionRencontreCourante() = session;
  WinAffichage::EtatAffichages.SessionRencontre = session != 0;
  Aff::EditerSessionRencontre(session);
  ListeClasses->RemplirListeClassesSession();
  PanelPreResize();
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  publication_ = false;
}

// The test is on the table, not on the displayed rows, so a session outside sessions_ is still
// accepted. Success also moves the sessions table to that record.
bool TCustomFicheListeSessionsRencontres::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                                    std::uint32_t& genre,
                                                    std::uint32_t& numeroElement,
                                                    std::uint32_t& genreElement) {
  genre = genreElement = 0;
  if (!RSR::ExisteSessionRencontre(element)) {
    numero = numeroElement = 0;
    return false;
  }
  numero = numeroElement = element;
  RSR::Unite().AllerA(element);
  return true;
}

// The total is read from the table only while it has a handle, and is 0 otherwise; the displayed
// count is the size of sessions_.
void TCustomFicheListeSessionsRencontres::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                                    std::int32_t& selectionnes) {
  total = static_cast<std::int32_t>(RSR::Unite().Handle() ? RSR::Unite().Nombre() : 0);
  affiches = static_cast<std::int32_t>(sessions_.size());
  selectionnes = RecupereListe()->NombreLignesSelectionnees();
}

// Earlier contents are dropped, the sessions are added in display order, and the number of
// elements is returned.
std::int32_t TCustomFicheListeSessionsRencontres::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  for (const std::uint32_t s : sessions_) tableau.Ajouter(s);
  return tableau.NombreElements();
}

}  // namespace zem
