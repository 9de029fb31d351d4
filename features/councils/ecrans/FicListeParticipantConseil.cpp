/*
 * Fills and edits the list of council participants, whose rows come from one shared working list
 * and not from the form. Each refresh rebuilds or resorts those rows, sets the row count, then
 * selects again the participants kept as pairs of kind and number, since row positions do not
 * survive a rebuild. Cell editors pass changes to the model under that same pair and then refresh.
 * The creation row gathers its entry in a pending record until there is enough to make a
 * participant. One form at most is registered at a time, and menu commands reach the list through
 * it.
 */
#include "features/councils/ecrans/FicListeParticipantConseil.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinEdCns.h"
#include "features/councils/ecrans/CadreSelectionResponsableConseil.h"
#include "features/councils/ecrans/FicAffIndispoProf.h"
#include "features/councils/ecrans/FicAffPlanningConseil.h"
#include "features/councils/ecrans/FicListeSessionEtConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinRbCns.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace AP = WinAffParticipantConseil;
using Traduction::Traduire;

// Keys paired with their French text. Initialiser registers them, and Traduire can find a text
// only after that, so a key changed here must change wherever it is used.
const Traduction::TTexte TextesListeParticipants[] = {
    {"FicListeParticipantConseilCreationCourt", "Nouveau"},
    {"FicListeParticipantConseilCreationLong", "Créer un participant"},
    {"FicListeParticipantConseilHintCiviliteParticipant", "Civilité du participant"},
    {"FicListeParticipantConseilHintNomParticipant", "Nom du participant"},
    {"FicListeParticipantConseilHintAttributParticipant", "Attribut du participant"},
    {"FicListeParticipantConseilHintFonctionParticipant", "Fonction du participant"},
    {"FicListeParticipantConseilHintClasseParticipant", "Classe de l'élève délégué"},
    {"WinAffParticipantConseilCiviliteRessConvoquee", "Civ."},
    {"WinAffParticipantConseilRessConvoquee", "Nom"},
    {"WinAffParticipantConseilAttributRessConvoquee", "Attribut"},
    {"WinAffParticipantConseilFonctionRessConvoquee", "Fonction"},
    {"WinAffParticipantConseilClasseRessConvoquee", "Classe"},
    {"WinAffParticipantConseilCivilites", "Civilités"},
    {"WinAffParticipantConseilAttributs", "Attributs"},
};

// Nom identifies the column when the list reports its sort. Titre and Bulle are translation keys,
// not texts to show: the title is translated at each drawing, the hint when the column is added.
struct TColonneParticipant {
  const char* Nom;
  int Largeur;
  const char* Bulle;
  const char* Titre;
};
// The position in this table is the column number less one, and it must match the AP::Colonne
// constants and the rows of the width table. ColParticipantAttribut, at index 2, is thus column 3
// for drawing, editing and sorting.
const TColonneParticipant ColonnesParticipants[] = {
    {"ColParticipantCivilite", 50, "FicListeParticipantConseilHintCiviliteParticipant",
     "WinAffParticipantConseilCiviliteRessConvoquee"},
    {"ColParticipantNom", 185, "FicListeParticipantConseilHintNomParticipant",
     "WinAffParticipantConseilRessConvoquee"},
    {"ColParticipantAttribut", 90, "FicListeParticipantConseilHintAttributParticipant",
     "WinAffParticipantConseilAttributRessConvoquee"},
    {"ColParticipantFonction", 105, "FicListeParticipantConseilHintFonctionParticipant",
     "WinAffParticipantConseilFonctionRessConvoquee"},
    {"ColParticipantClasse", 110, "FicListeParticipantConseilHintClasseParticipant",
     "WinAffParticipantConseilClasseRessConvoquee"},
};
// Widths by display size (1 to 7), column by column.
constexpr int LargeursParticipants[5][7] = {
    {37, 42, 37, 48, 47, 47, 55},      {145, 160, 175, 190, 210, 206, 230},
    {50, 60, 70, 87, 87, 89, 100},     {85, 90, 92, 115, 120, 115, 135},
    {60, 70, 88, 100, 105, 148, 170},
};

// Returned by reference so that callers can replace the pointer as well as read it.
TFicheListeParticipantConseil*& InstanceListeParticipants() {
  static TFicheListeParticipantConseil* f = nullptr;
  return f;
}

// Read again at each call, so cells and menus follow the preference without the columns being
// defined again.
bool ElevesGeres() { return WinPreference::InfosBaseCourante().GererEleves != 0; }

}  // namespace

namespace FicListeParticipantConseil {

TFicheListeParticipantConseil* Instance() { return InstanceListeParticipants(); }

TFicheListeParticipantConseil* CreerListeParticipants(QWidget* panneau) {
  // Must come first: it empties the shared rows and clears the selection flags, which would undo
  // the filling below if it ran later.
  LibererListeParticipants();
  auto* f = new TFicheListeParticipantConseil;
  InstanceListeParticipants() = f;
  f->ListeParticipants->setParent(panneau);
  // Qt hides a widget when its parent changes, so the list has to be shown explicitly.
  f->ListeParticipants->show();
  f->ActualiserAffichageRessourceConvoquee(true);
  return f;
}

void LibererListeParticipants() {
  TFicheListeParticipantConseil* f = InstanceListeParticipants();
  if (!f) return;
  // Cleared before the rest, so nothing called from here on can reach a form on its way out
  // through Instance().
  InstanceListeParticipants() = nullptr;
  f->ListeParticipants->hide();
  // The list becomes a child of its form again, so it is destroyed with the form and no longer
  // depends on the panel's life.
  f->ListeParticipants->setParent(f);
  // Deletion waits for the event loop, so a handler of this form that is still running can finish
  // first.
  f->deleteLater();
  AP::ViderRessourcesConvoquees();
  WinAffichage::EtatAffichages.ParticipantsSelectionnes = false;
  WinAffichage::EtatAffichages.ParticipantsNonSelectionnes = false;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesListeParticipants);
  using WinCommandesMenus::DefinirOperation;
  DefinirOperation("WinAffParticipantConseil.SupprimerParticipants", [](std::int32_t) {
    // Deletion needs both a form and write access, while selecting everything, just below, changes
    // no data and stays available in consultation.
    if (TFicheListeParticipantConseil* f = Instance(); f && !WinFichier::EnConsultation())
      f->SupprimerSelection();
  });
  DefinirOperation("WinAffParticipantConseil.ToutSelectionnerParticipants", [](std::int32_t) {
    if (TFicheListeParticipantConseil* f = Instance()) f->ToutSelectionner();
  });
  DefinirOperation("WinAffParticipantConseil.NettoyerRessourcesConvoquees", [](std::int32_t) {
    if (WinFichier::EnConsultation()) return;
    // No form is required here: the model is cleaned even when no participants list is shown.
    NettoyerRessourcesConvoquees();
  });
}

// Returns false, with every display left as it was, when the model reports that nothing was
// cleaned.
bool NettoyerRessourcesConvoquees() {
  // The councils selected stay selected; what shows their participants is
  // made again without the delegates taken away.
  const std::vector<std::uint32_t> conseils = WinAffConseilDeClasse::ConseilsSelectionnes();
  if (!AP::NettoyerRessourcesConvoquees()) return false;
  // The rebuild drops the deleted delegates from the saved selection too, because pairs that are
  // no longer found are not selected again.
  if (TFicheListeParticipantConseil* f = Instance()) f->ActualiserAffichageRessourceConvoquee(true);
  // Put back from the copy taken at the top, before the councils list selects its rows from the
  // same numbers.
  WinAffConseilDeClasse::ConseilsSelectionnes() = conseils;
  if (TAffichageListeConseils* l = FicListeSessionEtConseil::AffichageListeConseils())
    l->ReselectionnerConseils(conseils);
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  // Copied out before the reset, which is given the record this number is read from.
  const std::uint32_t session = d.SessionRubrique;
  WinRbCns::ReinitialiserRubrique(d, session);
  // The councils are added one by one to the emptied rubric, and the totals are worked out once,
  // after the last.
  for (const std::uint32_t c : conseils) WinRbCns::AjouterConseilRubrique(c, false, d);
  WinRbCns::RecalculerRubrique(d);
  // A planning or a councils window that is not visible is left alone and not brought up by the
  // cleaning.
  if (TFicheAffichagePlanningConseil* planning = FicAffPlanningConseil::Instance();
      planning && planning->isVisible())
    planning->Actualiser(0);
  if (TFicheConseils* fenetre = FicRbCns::Fiche(); fenetre && fenetre->isVisible())
    fenetre->AfficherRubrique(true);
  return true;
}

void Finaliser() {
  // Deleting a null pointer does nothing, so this holds with or without a form. The deletion is
  // immediate here and does not wait for the event loop.
  delete InstanceListeParticipants();
  InstanceListeParticipants() = nullptr;
}

}  // namespace FicListeParticipantConseil

// Wires the callbacks first, then resets the pending record, and defines the columns last. The
// rows are not filled here: CreerListeParticipants does it once the form is registered.
TFicheListeParticipantConseil::TFicheListeParticipantConseil(QWidget* parent)
    : TCustomFicheListe(parent) {
  setObjectName(QStringLiteral("FicheListeParticipantConseil"));
  ListeParticipants = new TXeSkinListe(this);
  ListeParticipants->setObjectName(QStringLiteral("ListeParticipants"));
  ListeParticipants->SetXeSkinData(Habillage(1));
  PreparerListeRessources(*ListeParticipants, Traduire("FicListeParticipantConseilCreationCourt"),
                          Traduire("FicListeParticipantConseilCreationLong"), "");
  ListeParticipants->SetAvecBoutonCle(false);
  ListeParticipants->SurSelection = [this](TZemCustomList&) {
    GererSelectionListeRessourcesConvoquees();
  };
  ListeParticipants->SurSuppression = [this](TZemCustomList&) {
    if (SuppressionDemandee(*ListeParticipants)) SupprimerSelection();
  };
  ListeParticipants->SetNombreTris(1);
  // A click on a title gives a column name, which is turned back into its number.
  // ColParticipantFonction, at index 3, sets sort column 4. The same participants remain, so only
  // their sort values are worked out again, without a rebuild.
  ListeParticipants->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    if (AP::Lignes().empty()) return;
    const std::string nom = l.GetColonneTri(1);
    for (int i = 0; i < 5; ++i)
      if (nom == ColonnesParticipants[i].Nom) AP::DefinirColonneTri(i + 1);
    ActualiserAffichageRessourceConvoquee(false);
  };
  ListeParticipants->SurParseur = [](TZemCustomList&, const std::string& texte) {
    // The model counts rows from 0 and the list from 1, so rank 0 answers row 1, and a text that
    // is not found answers -1.
    const int rang = AP::RangDuTexte(texte);
    return rang < 0 ? -1 : rang + 1;
  };
  ListeParticipants->ListeInterne()->SurAccederInfoFantome = [this](TZemCustomList& l, int,
                                                                     int) -> std::string {
    const TRessourceConvoquee* r =
        l.NombreLignesSelectionnees() > 0 ? LigneDe(l.LigneSelectionnee(1) + l.FixedRows() - 1, l)
                                          : nullptr;
    return r ? r->Nom : std::string();
  };
  ReinitialiserCourant();
  InitialiserListeParticipants();
}

TFicheListeParticipantConseil::~TFicheListeParticipantConseil() {
  // A form released with deleteLater may be destroyed after its successor is registered. Without
  // this test, its end would erase the pointer to the new one.
  if (InstanceListeParticipants() == this) InstanceListeParticipants() = nullptr;
}

void TFicheListeParticipantConseil::ReinitialiserCourant() {
  courant_ = TRessourceConvoquee{};
  // A name typed without choosing a kind makes a participant of this kind. genreChoisi_ records
  // that the kind is a default, so that its cell stays empty and its menu still opens.
  courant_.GenreConvoque = AP::GenreAutre;
  genreChoisi_ = false;
}

const TRessourceConvoquee* TFicheListeParticipantConseil::LigneDe(int ligne,
                                                                  const TZemCustomList& l) const {
  const int rang = ligne - l.FixedRows();
  const auto& lignes = AP::Lignes();
  return rang >= 0 && rang < static_cast<int>(lignes.size()) ? &lignes[static_cast<std::size_t>(rang)]
                                                             : nullptr;
}

void TFicheListeParticipantConseil::InitialiserListeParticipants() {
  ListeParticipants->hide();
  DefinirColonnesParticipants();
  // No creation in consultation, nor beside the participants'
  // unavailabilities.
  const TCompositionAffichage* c = WinAffichage::CompositionCourante();
  // Both pointers are tested because a display may be absent, in which case creation depends on
  // consultation alone.
  const bool aupresDesIndisponibilites =
      c && c->Affichage && c->Affichage->ClasseFiche().Nom == "TFicheAffichageIndispoProf";
  const bool creation = !WinFichier::EnConsultation() && !aupresDesIndisponibilites;
  // The options are read, changed and written back. Multiple selection is added with creation but
  // is not taken away without it.
  TZemOptions zem = ListeParticipants->GetZemOptions();
  if (creation)
    for (TZemOption o : {AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification})
      zem.Inclure(o);
  else
    for (TZemOption o : {AvecCreation, AvecSuppression, AvecModification}) zem.Exclure(o);
  ListeParticipants->SetZemOptions(zem);
  // One line for the titles and one for the creation row, both fixed. Edition recognises the
  // creation row as the last fixed line, so the two counts must stay equal.
  ListeParticipants->SetRowCount(creation ? 2 : 1);
  ListeParticipants->SetFixedRows(creation ? 2 : 1);
  // The stored sort column is brought within 1 to 5 before it indexes the table: 0 gives column 1,
  // and 9 gives column 5.
  ListeParticipants->SetColonneTri(1, ColonnesParticipants[std::clamp(AP::ColonneTri(), 1, 5) - 1].Nom);
}

// Gives each column its three drawings (title, creation row, participant), its editor and its
// hint. The drawings read the shared rows and the pending record when they run, so repainting is
// enough to show a change in either.
void TFicheListeParticipantConseil::DefinirColonnesParticipants() {
  // Existing columns go first, so that defining them again does not double them.
  ListeParticipants->SupprimerColonnes();
  for (int i = 0; i < 5; ++i) {
    const TColonneParticipant& c = ColonnesParticipants[i];
    const int colonne = i + 1;
    // The pointer is copied into the drawing, which outlives this loop. It leads to a literal of
    // the static table and stays valid.
    const char* titre = c.Titre;
    ListeParticipants->AjouterColonne(
        c.Nom, c.Largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, Traduire(titre), DT_CENTER);
        },
        [this, colonne](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          if (WinFichier::EnConsultation()) return;
          std::string texte;
          if (colonne == AP::ColonneNom) texte = courant_.Nom;
          // The pending record holds a default kind from the start, so the kind is drawn only
          // after it has been chosen.
          if (colonne == AP::ColonneAttribut && genreChoisi_)
            texte = AP::LibelleGenre(courant_.GenreConvoque);
          // Nothing is painted over the cell while there is no entry to show in it.
          if (texte.empty()) return;
          TCanevas& cv = l.Canvas();
          cv.CouleurPinceau = clWhite;
          cv.RemplirRect(r);
          cv.EcrireTexteCellule(r, 3, 2, texte, DT_LEFT);
        },
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const TRessourceConvoquee* row = LigneDe(ligne, l);
          if (!row) return;
          TCanevas& cv = l.Canvas();
          // The secondary background marks cells according to the model's rule for this
          // participant. A selected row keeps its own colour, so the test is left out for it.
          if (!etat.Contient(gdSelected) &&
              AP::RegleCellule(*row, colonne, ElevesGeres(), WinFichier::EnConsultation())
                  .Secondaire) {
            cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
            cv.RemplirRect(r);
          }
          cv.EcrireTexteCellule(r, 3, 2, AP::TexteCellule(*row, colonne),
                                colonne == AP::ColonneCivilite ? DT_CENTER : DT_LEFT);
        },
        Edition(colonne), Traduire(c.Bulle));
  }
  // A creation enters the kind, the name, the function, then the class.
  ListeParticipants->SetOrdreSaisie(AP::ColonneAttribut, 1);
  ListeParticipants->SetOrdreSaisie(AP::ColonneNom, 2);
  ListeParticipants->SetOrdreSaisie(AP::ColonneFonction, 3);
  ListeParticipants->SetOrdreSaisie(AP::ColonneClasse, 4);
  ListeParticipants->SetOrdreSaisie(AP::ColonneCivilite, 5);
}

// Offers every class but the default one and returns the number chosen. Zero stands for a
// dismissed menu, and callers treat it as a cancelled entry.
std::uint32_t TFicheListeParticipantConseil::ChoisirClasse(TZemCustomList& l, int colonne,
                                                           int ligne) {
  std::vector<std::uint32_t> classes;
  std::vector<std::string> textes;
  // Numbers and names are added together, so an index in the menu is valid for both. Returning
  // false lets the walk go on to the next class.
  WinClasse::Unite().Parcourir(3, [&] {
    if (!WinClasse::EstClasseParDefaut()) {
      classes.push_back(WinClasse::Unite().NumeroCourant());
      textes.push_back(WinClasse::NomClasseCourante());
    }
    return false;
  });
  const int i = Choisir(l, colonne, ligne, textes, "MenuClassesParticipant");
  return i < 0 ? 0 : classes[static_cast<std::size_t>(i)];
}

// Pops a menu under the cell and waits for the choice. Each entry carries its index in textes,
// which is what comes back, so callers keep their values in a parallel vector.
int TFicheListeParticipantConseil::Choisir(TZemCustomList& l, int colonne, int ligne,
                                           const std::vector<std::string>& textes,
                                           const char* objet) {
  QMenu menu(&l);
  menu.setObjectName(VersQString(objet));
  for (std::size_t i = 0; i < textes.size(); ++i)
    menu.addAction(VersQString(textes[i]))->setData(static_cast<int>(i));
  const QRect r = l.CellRect(colonne, ligne);
  QAction* choix = menu.exec(l.mapToGlobal(r.bottomLeft()));
  // A menu closed without a choice returns a null action, which becomes -1.
  const int i = choix ? choix->data().toInt() : -1;
  // The focus comes back to the list before an entry that follows opens its
  // field, which would otherwise lose it at once.
  menu.hide();
  l.setFocus();
  // Pending focus events are handled now, before the caller opens a field.
  QCoreApplication::processEvents();
  return i;
}

// Builds the editor of one column, for existing participants as well as for the creation row.
// Setting continuer to true moves the entry on to the next column of the order. Changes to an
// existing participant go straight to the model, while those of the creation row wait in courant_.
TProcEditionColonne TFicheListeParticipantConseil::Edition(int colonne) {
  return [this, colonne](TZemCustomList& l, int col, int ligne, bool& continuer,
                         TypeToucheDeValidation& touche) {
    // The entry stops here by default, and only the steps below that need another cell set it back
    // to true.
    continuer = false;
    if (WinFichier::EnConsultation()) return;
    const bool creation = ligne == l.FixedRows() - 1;
    const TRessourceConvoquee* row = creation ? &courant_ : LigneDe(ligne, l);
    if (!row) return;
    // A copy, because the menus process events and the changes below rebuild the shared rows,
    // either of which may leave the pointer behind.
    const TRessourceConvoquee r = *row;
    const AP::TParticipant p{r.GenreConvoque, r.RessourceConvoquee};
    // The rule covers existing participants only. Consultation has already returned above, hence
    // the false.
    if (!creation && !AP::RegleCellule(r, colonne, ElevesGeres(), false).Modifiable) {
      QApplication::beep();
      return;
    }
    switch (colonne) {
      case AP::ColonneCivilite: {
        // A civility can be given only to a new president or other participant, which is also what
        // the default kind allows.
        if (creation && courant_.GenreConvoque != AP::GenrePresident &&
            courant_.GenreConvoque != AP::GenreAutre)
          return;
        const std::vector<std::uint32_t> civilites = AP::CivilitesParLibelle();
        std::vector<std::string> textes;
        for (const std::uint32_t c : civilites) textes.push_back(WinCivilite::LibelleCivilite(c));
        const int i = Choisir(l, col, ligne, textes, "MenuCivilitesParticipant");
        if (i < 0) return;
        if (creation) {
          // Only kept for now. The participant is made as soon as its name is entered, so a
          // civility has to be chosen before that.
          courant_.Civilite = civilites[static_cast<std::size_t>(i)];
          l.Invalider();
          return;
        }
        AP::ModifierCivilite(p, civilites[static_cast<std::size_t>(i)]);
        ActualiserAffichageRessourceConvoquee(true);
        return;
      }
      case AP::ColonneAttribut: {
        if (!creation && !AP::GenreModifiable(p)) return;
        // A kind already chosen is not asked for again: the entry goes directly to the name.
        if (creation && genreChoisi_) {
          continuer = true;
          return;
        }
        const std::vector<std::uint8_t> genres = AP::GenresProposes(creation, ElevesGeres());
        std::vector<std::string> textes;
        for (const std::uint8_t g : genres) textes.push_back(AP::LibelleGenre(g));
        const int i = Choisir(l, col, ligne, textes, "MenuAttributsParticipant");
        if (i < 0) return;
        const std::uint8_t genre = genres[static_cast<std::size_t>(i)];
        // While the base manages its students, delegates are made from the
        // students or parents chosen, never typed.
        if (creation && genre == AP::GenreEleve && ElevesGeres()) {
          std::vector<std::uint32_t> eleves;
          if (!FicEdPrs::ChoisirEleves(0, eleves)) return;
          // The new delegates replace the saved selection, so the refresh below finds and selects
          // them.
          selection_.clear();
          for (const std::uint32_t d : WinEdCns::DeleguesDesEleves(eleves))
            selection_.push_back({AP::GenreEleve, d});
          ReinitialiserCourant();
          ActualiserAffichageRessourceConvoquee(true);
          return;
        }
        if (creation && genre == AP::GenreParent && ElevesGeres()) {
          std::vector<std::uint32_t> responsables;
          if (!CadreSelectionResponsableConseil::ChoisirResponsables(0, &responsables)) return;
          selection_.clear();
          for (const std::uint32_t d : WinEdCns::DeleguesDesResponsables(responsables))
            selection_.push_back({AP::GenreParent, d});
          ReinitialiserCourant();
          ActualiserAffichageRessourceConvoquee(true);
          return;
        }
        if (creation) {
          courant_.GenreConvoque = genre;
          genreChoisi_ = true;
          // The entry goes on to the name with this kind kept in the pending record.
          continuer = true;
          l.Invalider();
          return;
        }
        // Choosing the present kind again changes nothing, so there is no write and no refresh.
        if (genre == r.GenreConvoque) return;
        // A student delegate needs its class: the class chooser follows,
        // and the participant changes kind only once a class is chosen.
        std::uint32_t classe = 0;
        if (genre == AP::GenreEleve && (classe = ChoisirClasse(l, col, ligne)) == 0) return;
        const AP::TParticipant nouveau = AP::ChangerGenre(p, genre, classe);
        // The kind is part of what identifies a participant, so the old pair would no longer be
        // found after the change. Number 0 means the change was not made, and the former selection
        // then stays.
        if (nouveau.second != 0) selection_ = {nouveau};
        ActualiserAffichageRessourceConvoquee(true);
        return;
      }
      case AP::ColonneNom: {
        std::string texte = r.Nom;
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 30, true, true,
                                              nullptr, touche, texte))
          return;
        // An empty name is ignored, on the creation row as on an existing participant.
        if (texte.empty()) return;
        if (creation) {
          courant_.Nom = texte;
          // A student delegate is made once its class is chosen.
          if (courant_.GenreConvoque == AP::GenreEleve) {
            // The entry passes through the function column, which sends it on to the class, where
            // the delegate is made.
            continuer = true;
            l.Invalider();
            return;
          }
          const std::uint32_t n = AP::CreerParticipant(courant_);
          // Nothing was made: the pending entry is dropped, and a repaint is enough since the rows
          // have not changed.
          if (n == 0) {
            ReinitialiserCourant();
            l.Invalider();
            return;
          }
          // The pair is built before the pending record is reset, because the reset would replace
          // its kind.
          selection_ = {{courant_.GenreConvoque, n}};
          ReinitialiserCourant();
          ActualiserAffichageRessourceConvoquee(true);
          return;
        }
        // The list is refreshed even after a refusal, so the cell goes back to the name that is
        // stored.
        if (!AP::ModifierNom(p, texte)) QApplication::beep();
        ActualiserAffichageRessourceConvoquee(true);
        return;
      }
      case AP::ColonneClasse: {
        // The class of a new student delegate, chosen once its name is typed,
        // or of an existing one not convened (with the students managed, the
        // class is the student's own).
        if (creation ? courant_.GenreConvoque != AP::GenreEleve || courant_.Nom.empty()
                     : r.GenreConvoque != AP::GenreEleve || ElevesGeres())
          return;
        // Writing the present class back serves as a test: if the model refuses it, the menu is
        // not opened at all.
        if (!creation && !AP::ModifierClasse(p, r.Classe)) return;
        const std::uint32_t classe = ChoisirClasse(l, col, ligne);
        if (classe == 0) return;
        if (!creation) {
          AP::ModifierClasse(p, classe);
          ActualiserAffichageRessourceConvoquee(true);
          return;
        }
        courant_.Classe = classe;
        const std::uint32_t n = AP::CreerParticipant(courant_);
        // The selection changes only if the delegate was made, but the pending record starts
        // afresh in both cases.
        if (n != 0) selection_ = {{courant_.GenreConvoque, n}};
        ReinitialiserCourant();
        ActualiserAffichageRessourceConvoquee(true);
        return;
      }
      case AP::ColonneFonction: {
        if (creation) {
          // A new student delegate's entry goes on to its class.
          continuer = courant_.GenreConvoque == AP::GenreEleve && !courant_.Nom.empty();
          return;
        }
        // Unlike the name, an empty function is passed on to the model and not dropped.
        std::string texte = r.Fonction;
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 16, true, true,
                                              nullptr, touche, texte))
          return;
        AP::ModifierFonction(p, texte);
        ActualiserAffichageRessourceConvoquee(true);
        return;
      }
      default:
        return;
    }
  };
}

void TFicheListeParticipantConseil::CalculerTailleDansListeParticipants(
    const TypeTailleAffichage& taille) {
  // The width index is brought within 1 to 7, then counted from 0. A display size of 3 reads index
  // 2, which makes the name column 175 wide.
  const int indice = std::clamp(taille.IndiceLargeur, 1, 7) - 1;
  QFont police = ListeParticipants->font();
  police.setPointSize(std::max(taille.TaillePolice, 1));
  ListeParticipants->setFont(police);
  // The cells are drawn with the canvas font, so it must be set along with the widget's. Qt
  // refuses point sizes of zero or less, hence the minimum of 1.
  ListeParticipants->GetCanvas().Police.setPointSize(std::max(taille.TaillePolice, 1));
  for (int i = 0; i < 5; ++i) ListeParticipants->SetLargeurColonne(i + 1, LargeursParticipants[i][indice]);
  ListeParticipants->SetDefaultRowHeight(taille.HauteurLigne);
}

int TFicheListeParticipantConseil::LargeurNecessaire() const {
  return ListeParticipants->LargeurNecessaire();
}

void TFicheListeParticipantConseil::Redimensionner(TypeTailleAffichage& taille,
                                                   TRectAffichage& rect) {
  // The column widths must be set first, since the needed width is read from them. The rectangle
  // can only shrink: with 450 needed, 600 becomes 450, but 300 stays 300.
  CalculerTailleDansListeParticipants(taille);
  rect.Right = rect.Left + std::min(rect.Largeur(), LargeurNecessaire());
}

// Rebuilds the rows from the model, or only works out their sort values again when the
// participants are the same. The row count follows, then the selection, which needs both.
void TFicheListeParticipantConseil::ActualiserAffichageRessourceConvoquee(bool reconstruire) {
  if (reconstruire) AP::ConstruireRessourcesConvoquees(!AP::ModeAutresParticipants());
  else AP::ActualiserValeursTri();
  ListeParticipants->InitialiserLignes(static_cast<int>(AP::Lignes().size()), 0);
  SelectionnerParticipants(selection_);
  ListeParticipants->Invalider();
}

void TFicheListeParticipantConseil::SelectionnerParticipants(
    const std::vector<AP::TParticipant>& participants) {
  ListeParticipants->ViderSelection();
  for (const AP::TParticipant& p : participants) {
    const int rang = AP::RangDuParticipant(p);
    // Model ranks start at 0 and list rows at 1. A participant no longer in the list is passed
    // over, and so leaves the saved selection at the end.
    if (rang >= 0) ListeParticipants->SelectionnerLigne(rang + 1);
  }
  GererSelectionListeRessourcesConvoquees();
}

std::vector<AP::TParticipant> TFicheListeParticipantConseil::Selection() const {
  std::vector<AP::TParticipant> r;
  const auto& lignes = AP::Lignes();
  for (int i = 1; i <= ListeParticipants->NombreLignesSelectionnees(); ++i) {
    const int rang = ListeParticipants->LigneSelectionnee(i) - 1;
    // The rank is checked because the list and the shared rows are filled separately and may
    // differ in length for a moment.
    if (rang >= 0 && rang < static_cast<int>(lignes.size()))
      r.emplace_back(lignes[static_cast<std::size_t>(rang)].GenreConvoque,
                     lignes[static_cast<std::size_t>(rang)].RessourceConvoquee);
  }
  return r;
}

void TFicheListeParticipantConseil::GererSelectionListeRessourcesConvoquees() {
  selection_ = Selection();
  const int n = static_cast<int>(selection_.size());
  // The two flags are independent: with 2 rows of 5 selected both are true, with 5 of 5 only the
  // first, and with an empty list neither.
  WinAffichage::EtatAffichages.ParticipantsSelectionnes = n > 0;
  WinAffichage::EtatAffichages.ParticipantsNonSelectionnes =
      n < static_cast<int>(AP::Lignes().size());
  // Passes the same participants to the display of unavailabilities, which thus follows each
  // change of selection.
  FicAffIndispoProf::DefinirParticipants(selection_);
}

void TFicheListeParticipantConseil::ToutSelectionner() {
  ListeParticipants->ViderSelection();
  for (int i = 1; i <= static_cast<int>(AP::Lignes().size()); ++i)
    ListeParticipants->SelectionnerLigne(i);
  // Called once after all the rows, so the flags and the saved selection describe the complete
  // result.
  GererSelectionListeRessourcesConvoquees();
  ListeParticipants->Invalider();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

void TFicheListeParticipantConseil::SupprimerSelection() {
  if (WinFichier::EnConsultation()) return;
  // The selection is read from the list itself. When nothing was deleted, the rows and the
  // selection stay as they are.
  if (!AP::SupprimerParticipants(Selection())) return;
  // Emptied before the refresh, which would otherwise look for the deleted participants to select
  // them again.
  selection_.clear();
  ListeParticipants->ViderSelection();
  ActualiserAffichageRessourceConvoquee(true);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

}  // namespace zem
