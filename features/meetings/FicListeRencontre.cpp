/*
 * Shows the meetings of a session as a sortable list, keeps its selected rows in step with the
 * shared meeting selection and lets some cells be edited in place. Rows come from the
 * WinAffRencontre row store, which Actualiser fills and sorts before the list counts or selects a
 * row; the cells then read that store by rank at each paint. A user's selection travels the other
 * way, through SelectionChangee, into the WinRbRct summary and the WinAffichage state. The
 * publication_ flag keeps rows selected by a refresh from being published as a choice. Initialiser
 * registers the texts and the factory that windows depend on.
 */
#include "features/meetings/FicListeRencontre.h"

#include <QResizeEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicChoixSessionRencontre.h"
#include "features/meetings/FicRencontreNonPlace.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

// Whether the unplaced meetings' tab is unfolded, kept across showings.
bool NonPlaceesDeplieRencontres = false;

namespace ARe = WinAffRencontre;
namespace RRE = WinRencontre;
using Traduction::Traduire;

// Each entry pairs a lookup key with its French text. The keys have to match those written in
// ColonnesListe and in the constructor, since titles, captions and hints are fetched by key
// through Traduire once Initialiser has registered the table.
const Traduction::TTexte TextesListeRencontre[] = {
    {"FicListeRencontreTitreCourt", "Rencontres"},
    {"FicListeRencontreTitreLong", "Rencontres de la session"},
    {"FicListeRencontreHeure", "Heure"},
    {"FicListeRencontreDuree", "Durée"},
    {"FicListeRencontreEtat", "État"},
    {"FicListeRencontrePriorite", "Prio."},
    {"FicListeRencontreProfesseur", "Professeur"},
    {"FicListeRencontreEleve", "Élève"},
    {"FicListeRencontreResponsables", "Responsables"},
    {"FicListeRencontreDesProf", "Souhait du professeur"},
    {"FicListeRencontreDesResp", "Souhait des responsables"},
    {"FicListeRencontreMatiere", "Matière"},
    {"FicListeRencontreSalle", "Salle"},
    {"FicListeRencontreNom", "Nom"},
    {"FicListeRencontreDes", "Souh."},
    {"FicListeRencontreHintPriorite", "Priorité de la rencontre (cliquez pour la modifier)"},
    {"FicListeRencontreTraitementEnCours", "Traitement en cours..."},
};

// The column's key and its width in the meetings list.
// A column of the meetings list: its title in the lower header row, and
// over the first column of a pair the caption the pair shares in the upper
// row; its widths for the display sizes 1 to 10.
struct TColonneListe {
  // The name is more than a label: the cell drawing, the choice of an edit procedure and the
  // remembered sort column all compare or store it, so a renamed column has to be renamed in those
  // places too.
  const char* Nom;
  int Largeur;
  // Titre, Bulle and Groupe hold translation keys, not texts; DefinirColonnes turns a null key
  // into an empty string.
  const char* Titre;
  const char* Bulle;
  const char* Groupe;
  TCustomFicheListe::TLargeurs Largeurs;
};
// The columns' widths and positions are those of list kind 22.
constexpr std::uint8_t GenreColonnesRencontres = 22;
// Shared by the name and subject columns. Growth stops at the seventh size with 260, so the larger
// display sizes give these columns no more room.
constexpr TCustomFicheListe::TLargeurs LargeursNoms{75, 85, 85, 155, 190, 225, 260, 260, 260, 260};
// For the columns that hold a mark or a priority digit. The narrowest width, 17, still takes the
// 16-pixel square of DessinerVoeu.
constexpr TCustomFicheListe::TLargeurs LargeursPastilles{17, 22, 31, 35, 41, 47, 53, 53, 53, 53};
// The order here is the order in which the columns are added. A column with a Groupe caption needs
// its partner right after it, as ColNomProfesseur has ColVoeuProfesseur and ColResponsable has
// ColVoeuEleve; otherwise the caption would stand over columns that do not belong together.
const TColonneListe ColonnesListe[] = {
    {"ColDebutRencontre", 72, "FicListeRencontreHeure", nullptr, nullptr,
     {30, 40, 50, 60, 70, 80, 90, 90, 90, 90}},
    {"ColDureeRencontre", 43, "FicListeRencontreDuree", nullptr, nullptr,
     {38, 43, 43, 43, 43, 43, 43, 43, 43, 43}},
    {"ColEtatRencontre", 35, "FicListeRencontreEtat", nullptr, nullptr, LargeursPastilles},
    {"ColPrioriteRencontre", 35, "FicListeRencontrePriorite", "FicListeRencontreHintPriorite",
     nullptr, LargeursPastilles},
    {"ColNomProfesseur", 140, "FicListeRencontreNom", nullptr, "FicListeRencontreProfesseur",
     LargeursNoms},
    {"ColVoeuProfesseur", 35, "FicListeRencontreDes", "FicListeRencontreDesProf", nullptr,
     LargeursPastilles},
    {"ColNomEleve", 150, "FicListeRencontreEleve", nullptr, nullptr, LargeursNoms},
    {"ColResponsable", 170, "FicListeRencontreNom", nullptr, "FicListeRencontreResponsables",
     LargeursNoms},
    {"ColVoeuEleve", 35, "FicListeRencontreDes", "FicListeRencontreDesResp", nullptr,
     LargeursPastilles},
    {"ColMatiereRencontre", 120, "FicListeRencontreMatiere", nullptr, nullptr, LargeursNoms},
    {"ColSalleRencontre", 70, "FicListeRencontreSalle", nullptr, nullptr,
     {40, 50, 60, 80, 95, 110, 125, 125, 125, 125}},
};

// Returning a reference to the pointer lets the constructor, the destructor and Finaliser assign
// through the call. Null means that no window is current.
TFicheListeRencontre*& CouranteListeRencontre() {
  static TFicheListeRencontre* f = nullptr;
  return f;
}

// The remembered sort column.
std::string& ColonneTriRencontres() {
  // The key lives outside the window, so a window built later sorts by the column last chosen.
  static std::string c = "ColNomProfesseur";
  return c;
}

// A level's letter on its colour: our drawing of a wish.
void DessinerVoeu(TCanevas& cv, const QRect& r, std::uint8_t voeu) {
  // Levels 0 to 3 index this table; a higher value draws nothing instead of reading past its end.
  static const char* Lettres[] = {"F", "S", "P", "X"};
  if (voeu > 3) return;
  // The height is bounded so that the square stays inside a low row: a row of 20 pixels gives a
  // square 15 high, a row of 16 gives 13.
  const QRect carre(r.center().x() - 8, r.top() + 2, 16, std::min(15, r.height() - 3));
  cv.CouleurPinceau = RRE::CouleurVoeu(voeu);
  cv.Rectangle(carre);
  cv.CouleurPolice = clBlack;
  cv.Police.setBold(true);
  cv.EcrireTexteCelluleSansFond(carre, 0, 0, Lettres[voeu], DT_CENTER);
}

// A state as a coloured mark: red failed, blue not placed, dark green
// locked, green placed.
}  // namespace

namespace FicListeRencontre {

// The state is the index into the five colours, hence the test that refuses anything above 4.
// Colour values hold blue, green and red from the high byte down, so 0xFF0000 is blue and 0x004000
// a dark green.
void DessinerEtat(TCanevas& cv, const QRect& r, std::uint8_t etat) {
  if (etat > 4) return;
  static constexpr TColor Couleurs[] = {clRed, 0x004000, 0x006000, 0x00B000, 0xFF0000};
  // The side follows the row height up to 10 pixels: a row of 12 gives 8, rows of 14 and more give
  // 10.
  const int cote = std::min(10, r.height() - 4);
  const QRect carre(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote);
  cv.CouleurPinceau = Couleurs[etat];
  cv.Rectangle(carre);
}

// Takes a grid row that still counts the header. With two header rows, row 2 is rank 0 and row 1
// gives rank -1, hence 0. The edit procedures rely on this 0 to leave headers and rows past the
// end alone.
std::uint32_t RencontreDeLaLigne(const TZemCustomList& liste, int ligne) {
  const int rang = ligne - liste.FixedRows();
  if (rang < 0 || static_cast<std::size_t>(rang) >= ARe::NombreLignesRencontres()) return 0;
  return ARe::LigneRencontre(static_cast<std::size_t>(rang)).Rencontre;
}

// Selected rows are numbered from 1 without the header while the store counts from 0, hence the
// minus one. A row with no counterpart in the store is skipped. The result follows the list's
// selection order; it is not sorted by meeting number.
std::vector<std::uint32_t> RencontresDesLignesSelectionnees(const TXeSkinListe& liste) {
  std::vector<std::uint32_t> v;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
    const int rang = liste.LigneSelectionnee(i) - 1;
    if (rang >= 0 && static_cast<std::size_t>(rang) < ARe::NombreLignesRencontres())
      v.push_back(ARe::LigneRencontre(static_cast<std::size_t>(rang)).Rencontre);
  }
  return v;
}

// Unlike RencontreDeLaLigne, this expects a row already counted without the header: row 1 reads
// rank 0, and row 0 or a row past the end gives an empty hint.
std::string BulleDeLaCellule(TXeSkinListe& liste, int colonne, int ligne) {
  if (ligne < 1 || static_cast<std::size_t>(ligne) > ARe::NombreLignesRencontres()) return {};
  return ARe::BulleRencontre(ARe::LigneRencontre(static_cast<std::size_t>(ligne - 1)),
                             liste.NomColonne(colonne));
}

// Ranks depend on how the store is filled and sorted at this moment, so both steps have to come
// first. A meeting of the summary that has no row in this list is passed over.
void SelectionnerRencontresDuResume(TXeSkinListe& liste) {
  liste.ViderSelection();
  for (const std::uint32_t n : WinRbRct::ResumeSelectionRencontres().Rencontres) {
    const std::int64_t rang = ARe::RangDeLaRencontre(n);
    if (rang >= 0) liste.SelectionnerLigne(static_cast<int>(rang) + 1);
  }
  liste.Invalider();
}

void AjouterColonneRencontre(TXeSkinListe& liste, const std::string& nom, int largeur,
                             const std::string& titre, TProcEditionColonne edition,
                             const std::string& bulle, const std::string& groupe) {
  // Both drawing procedures capture the name and the captions by value, because the list calls
  // them after this function has returned and its reference parameters are gone.
  liste.AjouterColonne(
      nom, largeur,
      [titre, groupe](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // With two header rows, row 0 shows the group caption and row 1 the title; with a single
        // header row, that row shows the title.
        TCanevas& cv = l.Canvas();
        cv.Police.setBold(true);
        // The title in the last header row; the shared caption above it.
        cv.EcrireTexteCellule(r, 3, 2, ligne < l.FixedRows() - 1 ? groupe : titre, DT_LEFT);
      },
      nullptr,
      [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows();
        if (rang < 0 || static_cast<std::size_t>(rang) >= ARe::NombreLignesRencontres()) return;
        const TLigneRencontre& x = ARe::LigneRencontre(static_cast<std::size_t>(rang));
        TCanevas& cv = l.Canvas();
        const bool selectionnee = l.EstSelectionnee(rang + 1);
        // Only unselected rows take the colour of their state; a selected row keeps the font
        // colour the canvas already has, so the choice has to be made before any text is written.
        if (!selectionnee) cv.CouleurPolice = ARe::CouleurEtatRencontre(x.Etat);
        std::string texte;
        if (nom == "ColDebutRencontre") texte = ARe::TexteDebutRencontre(x.Place);
        else if (nom == "ColDureeRencontre") texte = ARe::TexteDureeRencontre(x.Duree);
        else if (nom == "ColNomProfesseur") texte = ARe::NomProfesseurRencontre(x.Professeur);
        else if (nom == "ColNomEleve") texte = x.NomEleve;
        else if (nom == "ColResponsable") texte = ARe::TexteResponsablesLigne(x, false);
        else if (nom == "ColMatiereRencontre") texte = ARe::LibelleMatiereRencontre(x.Matiere);
        else if (nom == "ColSalleRencontre") texte = x.NomSalle;
        else if (nom == "ColClasseEleve" && x.Classe != 0) texte = ARe::NomClasseRencontre(x.Classe);
        else if (nom == "ColPrioriteRencontre") {
          // Priority classes are stored from 0 and shown from 1, so class 0 reads "1". Black
          // replaces the state colour set above, and the early return avoids the left-aligned text
          // call at the end.
          if (!selectionnee) cv.CouleurPolice = clBlack;
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, std::to_string(x.ClassePriorite + 1), DT_CENTER);
          return;
        } else {
          // The remaining columns show a mark instead of text. A ColClasseEleve cell whose class
          // is 0 also arrives here, since its own test asks for a non-zero class.
          cv.EcrireTexteCellule(r, 0, 0, "", DT_LEFT);
          if (nom == "ColEtatRencontre") DessinerEtat(cv, r, x.Etat);
          else if (nom == "ColVoeuProfesseur") DessinerVoeu(cv, r, x.VoeuProfesseur);
          else if (nom == "ColVoeuEleve") DessinerVoeu(cv, r, x.VoeuEleve);
          else if (const int niveau = ARe::NiveauDeColonne(nom); niveau >= 0) {
            // Level columns spread one wish over several columns, and the mark appears only where
            // the level matches: a wish of 2 draws its P in the column of level 2 and leaves the
            // other level columns empty.
            const std::uint8_t v = ARe::VoeuDeLaVue(x);
            if (v == niveau) DessinerVoeu(cv, r, v);
          }
          return;
        }
        cv.EcrireTexteCellule(r, 3, 2, texte, DT_LEFT);
      },
      std::move(edition), bulle);
}

// The returned procedure captures nothing; it finds the meeting again from the clicked row each
// time, so it can serve any list whose rows are those of the store.
TProcEditionColonne EditionDuree() {
  return [](TZemCustomList& l, int col, int ligne, bool& continuer, TypeToucheDeValidation& touche) {
    continuer = false;
    const std::uint32_t n = RencontreDeLaLigne(l, ligne);
    if (n == 0 || WinFichier::EnConsultation()) return;
    std::string texte = std::to_string(RRE::Unite().Vue()[n].Duree);
    if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, true, nullptr,
                                          touche, texte))
      return;
    // Text that is not a number becomes -1 and is still passed on; EditerDureeRencontre answers
    // whether a change was made, and only then is the display refreshed.
    const std::int32_t duree = StrToIntDef(texte, -1);
    if (ARe::EditerDureeRencontre(n, duree)) {
      // The first argument is true for the meetings and teachers lists, the second is 1 for the
      // meetings list alone. A new list kind that shows durations has to be added to this test.
      const std::uint8_t g = WinAffichage::GenreListeCourante();
      WinAffichage::ActualiserAffichage(g == ARe::GenreRencontres || g == ARe::GenreProfesseurs,
                                        g == ARe::GenreRencontres ? 1 : 0, 1, 1);
    }
  };
}

// No refresh is requested here, and the outcome of EditerMatiereRencontre is not looked at, unlike
// in the duration edit.
TProcEditionColonne EditionMatiere() {
  return [](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    const std::uint32_t n = RencontreDeLaLigne(l, ligne);
    if (n != 0 && !WinFichier::EnConsultation()) ARe::EditerMatiereRencontre(n);
  };
}

TProcEditionColonne EditionPriorite() {
  return [](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    const std::uint32_t n = RencontreDeLaLigne(l, ligne);
    if (n == 0 || WinFichier::EnConsultation()) return;
    // ModifierPrioriteRencontres receives no meeting, so the selection has to include the clicked
    // one beforehand. With 3 and 5 selected, a click on 5 leaves the selection as it is, while a
    // click on 8 first propagates {8}.
    if (!WinRbRct::ResumeSelectionRencontres().Contient(n))
      ARe::PropagerSelectionRencontres({n}, &WinRbRct::ResumeSelectionRencontres());
    ARe::ModifierPrioriteRencontres();
  };
}

// The sort column and the unfolded flag are static and would outlive a first run, so they are put
// back to their defaults here. Windows are only registered as a factory; none is built at this
// point.
void Initialiser() {
  Traduction::AjouterTextes(TextesListeRencontre);
  ColonneTriRencontres() = "ColNomProfesseur";
  NonPlaceesDeplieRencontres = false;
  WinArborescenceZEM::Services.GestionRencontresPossible = &ARe::GestionRencontresPossible;
  WinArborescenceZEM::EnregistrerFenetreListe(
      "RENC", "RENC", "",
      {"TFicheListeRencontre", [] { return std::make_shared<TFicheListeRencontre>(); }});
}

void Finaliser() { CouranteListeRencontre() = nullptr; }

}  // namespace FicListeRencontre

namespace FLR = FicListeRencontre;

TCustomFicheListeRencontres::TCustomFicheListeRencontres(QWidget* parent) : TCustomFicheListe(parent) {}

TCustomFicheListeRencontres::~TCustomFicheListeRencontres() = default;

// Builds the controls inside PanelListeRencontre, not directly in the window, because Afficher
// moves that one panel into the display and Masquer takes it back. The panel stays hidden until
// then.
TFicheListeRencontre::TFicheListeRencontre(QWidget* parent) : TCustomFicheListeRencontres(parent) {
  setObjectName(QStringLiteral("FicheListeRencontre"));
  PanelListeRencontre = new QWidget(this);
  PanelListeRencontre->setObjectName(QStringLiteral("PanelListeRencontre"));
  PanelTitreRencontre = new TXeSkinPanelTitre(PanelListeRencontre);
  PanelTitreRencontre->setObjectName(QStringLiteral("PanelTitreRencontre"));
  PanelTitreRencontre->SetTypeTitre(TT_Principal);
  PanelTitreRencontre->SetBoutonFermer(false);
  PanelChoixSession = new TFIcheChoixSessionRencontre(PanelListeRencontre);
  ListeRencontres = new TXeSkinListe(PanelListeRencontre);
  ListeRencontres->setObjectName(QStringLiteral("ListeRencontres"));
  ListeRencontres->SetXeSkinData(Habillage(1));
  TitreCourt = Traduire("FicListeRencontreTitreCourt");
  TitreLong = Traduire("FicListeRencontreTitreLong");
  PreparerListeRencontres(*ListeRencontres);
  ListeRencontres->SurSelection = [this](TZemCustomList&) { SelectionChangee(); };
  ListeRencontres->SurSuppression = [this](TZemCustomList&) {
    if (!WinFichier::EnConsultation() && SuppressionDemandee(*ListeRencontres))
      ARe::SupprimerRencontresSelectionnees();
  };
  // Sorting is done by the store, not by the list: the handler remembers the key and Actualiser
  // fills and sorts again. An empty key keeps the previous column. The cut at 30 characters
  // touches none of the names in ColonnesListe, which are all shorter.
  ListeRencontres->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    std::string c = l.GetColonneTri(1);
    if (c.size() > 30) c.resize(30);
    if (!c.empty()) ColonneTriRencontres() = c;
    Actualiser(1);
  };
  ListeRencontres->SurAccederHint = &FLR::BulleDeLaCellule;
  // The dragged meetings are told by their first student and his parents.
  ListeRencontres->SurAccederInfoFantome = [](TZemCustomList&, int, int) {
    return ARe::InfoFantomeRencontres();
  };
  // The panel gets the address of a variable that outlives the window, which is how the fold state
  // survives from one window to the next.
  PanelRencontreNonPlace =
      new TPanneauRencontresNonPlacees(PanelListeRencontre, &NonPlaceesDeplieRencontres);
  PanelRencontreNonPlace->SurDisposition = [this] { PanelListeRencontrePreResize(); };
  PanelListeRencontre->hide();
  CouranteListeRencontre() = this;
}

// Static and free of window state, so that other lists of meetings can be set up the same way.
// Options are read, changed and written back as a whole; consultation also takes away deletion and
// modification.
void TFicheListeRencontre::PreparerListeRencontres(TXeSkinListe& liste) {
  PreparerListeRessources(liste, "", "", "");
  liste.SetAvecBoutonCle(false);
  // No creation row: the meetings come from the timetable or from the
  // creation command.
  TZemOptions zem = liste.GetZemOptions();
  zem.Exclure(AvecCreation);
  if (WinFichier::EnConsultation()) {
    zem.Exclure(AvecSuppression);
    zem.Exclure(AvecModification);
  }
  liste.SetZemOptions(zem);
  // One header row is the common case; DefinirColonnes raises it to two for the captions over
  // column pairs.
  liste.SetRowCount(1);
  liste.SetFixedRows(1);
  liste.SetNombreTris(1);
}

// The pointer is cleared only if it still designates this window, since a window built later may
// have taken its place.
TFicheListeRencontre::~TFicheListeRencontre() {
  if (CouranteListeRencontre() == this) CouranteListeRencontre() = nullptr;
}

// Runs at each Afficher, so the old columns are removed first or they would pile up. The widths
// are gathered in the same loop to keep one entry per column in the same order. The sort cursor is
// set last, once the column it names exists.
void TFicheListeRencontre::DefinirColonnes() {
  ListeRencontres->SupprimerColonnes();
  ListeRencontres->SetRowCount(2);
  ListeRencontres->SetFixedRows(2);
  std::vector<TLargeurs> largeurs;
  for (const TColonneListe& c : ColonnesListe) {
    TProcEditionColonne edition;
    const std::string nom = c.Nom;
    if (nom == "ColDureeRencontre") edition = FLR::EditionDuree();
    if (nom == "ColPrioriteRencontre") edition = FLR::EditionPriorite();
    if (nom == "ColMatiereRencontre") edition = FLR::EditionMatiere();
    FLR::AjouterColonneRencontre(*ListeRencontres, nom, c.Largeur,
                                 c.Titre ? Traduire(c.Titre) : std::string(), edition,
                                 c.Bulle ? Traduire(c.Bulle) : std::string(),
                                 c.Groupe ? Traduire(c.Groupe) : std::string());
    largeurs.push_back(c.Largeurs);
  }
  RedefinirTaillesColonnes(*ListeRencontres, GenreColonnesRencontres, largeurs);
  ListeRencontres->SetColonneTri(1, ColonneTriRencontres());
}

// In Qt a widget becomes hidden when its parent changes, hence the explicit show after setParent.
// Actualiser comes last with mode 0, which fills the rows without publishing the selection again.
void TFicheListeRencontre::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  PanelListeRencontre->hide();
  DefinirColonnes();
  PanelListeRencontre->setParent(parent);
  PanelTitreRencontre->SetCaption(RecupereTitre(options));
  PanelChoixSession->RemplirComboSession();
  PanelRencontreNonPlace->Demander(FicRencontreNonPlace::Demande(RecupereAffichage(), options));
  PanelListeRencontre->show();
  Actualiser(0);
}

void TFicheListeRencontre::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  // AppliquerTaillesColonnes works on a copy, so that whatever it does to the rectangle does not
  // reach the caller's one.
  TRectAffichage r = rect;
  AppliquerTaillesColonnes(*ListeRencontres, GenreColonnesRencontres, nullptr, taille, r);
  // The caller's rectangle is narrowed to what the columns need. Eleven columns totalling 1000
  // pixels need 2 + 1000 + 11, plus 20, so 1033: a rectangle of 1400 shrinks to that, one of 900
  // stays at 900.
  int largeur = 2;
  for (int i = 1; i <= ListeRencontres->NombreColonnes(); ++i)
    largeur += ListeRencontres->GetLargeurColonne(i) + 1;
  rect.Right = rect.Left + std::min(rect.Largeur(), largeur + 20);
  PanelListeRencontre->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelListeRencontrePreResize();
}

// The chooser's height depends on the width, so the list's top is worked out again at each call. A
// chooser 30 high puts it at 27 + 30 + 2 = 59, and the list shares the rest with the unplaced
// meetings.
void TFicheListeRencontre::PanelListeRencontrePreResize() {
  const int largeur = PanelListeRencontre->width();
  const int hauteur = PanelListeRencontre->height();
  PanelTitreRencontre->setGeometry(0, 0, largeur, 22);
  PanelChoixSession->setGeometry(0, 27, largeur, TFIcheChoixSessionRencontre::HauteurPour(largeur));
  const int haut = 27 + TFIcheChoixSessionRencontre::HauteurPour(largeur) + 2;
  PanelRencontreNonPlace->Disposer(*ListeRencontres, QRect(0, haut, largeur, hauteur - haut));
}

// The order matters: fill, sort, give the list its row count, then select, because a rank is only
// valid for the sorted store. The flag is up while rows are reset and selected, so selection
// events raised meanwhile return at once.
void TFicheListeRencontre::Actualiser(std::uint8_t mode) {
  ARe::RemplirListeRencontres();
  ARe::TrierListeRencontres(ColonneTriRencontres());
  publication_ = true;
  ListeRencontres->InitialiserLignes(static_cast<int>(ARe::NombreLignesRencontres()), 0);
  FLR::SelectionnerRencontresDuResume(*ListeRencontres);
  publication_ = false;
  WinAffichage::EtatAffichages.RencontresDansListe = ARe::NombreLignesRencontres() > 0;
  PanelListeRencontrePreResize();
  // A refresh of the whole display after meetings changed (their states,
  // a calculation) publishes the selection again, which draws the planning
  // or the grid beside the list afresh: otherwise a meeting taken off would
  // stay drawn at its former place until the display is entered again.
  if (mode != 0 && WinAffichage::ModeListe != 0) SelectionChangee();
}

// Writes the selection to the summary first, then to the list state shared with the display, and
// asks for the refresh last so that it reads the new values. An empty selection is published as
// well.
void TFicheListeRencontre::SelectionChangee() {
  if (publication_) return;
  publication_ = true;
  const std::vector<std::uint32_t> v = FLR::RencontresDesLignesSelectionnees(*ListeRencontres);
  ARe::AppliquerSelectionRencontres(v, &WinRbRct::ResumeSelectionRencontres());
  TypeInfosListe& infos = WinAffichage::InfosListe(ARe::GenreRencontres);
  RecupereSelection(infos.Selection);
  // The extraction is replaced: its former zone is freed first.
  Traces::LibererListe(infos.Extraction);
  Traces::CopierListe(infos.Selection, infos.Extraction);
  WinAffichage::EtatAffichages.SelectionListeRencontres = !v.empty();
  ListeRencontres->Invalider();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  publication_ = false;
}

// The row store serves several lists of meetings, so nothing is destroyed unless this list's kind
// is the current one. Taking the panel back as a child keeps it from being deleted along with the
// display's parent widget.
void TFicheListeRencontre::Masquer() {
  if (WinAffichage::GenreListeCourante() != ARe::GenreRencontres) return;
  ARe::DetruireListeRencontres();
  PanelRencontreNonPlace->Retirer();
  PanelListeRencontre->hide();
  PanelListeRencontre->setParent(this);
}

// InsererTrie orders the meetings by number, whatever order the rows are in.
void TCustomFicheListeRencontres::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  for (const std::uint32_t n : FLR::RencontresDesLignesSelectionnees(*RecupereListe()))
    Traces::InsererTrie(n, liste);
}

void TCustomFicheListeRencontres::AppliquerSelection(const TListeNumeros& liste) {
  RecupereListe()->ViderSelection();
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) {
    const std::int64_t rang = ARe::RangDeLaRencontre(liste.Valeur(i));
    if (rang >= 0) RecupereListe()->SelectionnerLigne(static_cast<int>(rang) + 1);
  }
  RecupereListe()->Invalider();
}

// On success the meetings table is also moved to the element, a side effect callers may depend on.
// A meeting without a row gives zeros and false, even if it exists in the table.
bool TCustomFicheListeRencontres::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                             std::uint32_t& genre, std::uint32_t& numeroElement,
                                             std::uint32_t& genreElement) {
  genre = genreElement = 0;
  if (ARe::RangDeLaRencontre(element) < 0) {
    numero = numeroElement = 0;
    return false;
  }
  numero = numeroElement = element;
  RRE::Unite().AllerA(element);
  return true;
}

// The total counts the whole table, or 0 while it has no handle; the displayed count covers only
// the rows of the store, so the two differ as soon as the list is restricted.
void TCustomFicheListeRencontres::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                             std::int32_t& selectionnes) {
  total = static_cast<std::int32_t>(RRE::Unite().Handle() ? RRE::Unite().Nombre() : 0);
  affiches = static_cast<std::int32_t>(ARe::NombreLignesRencontres());
  selectionnes = RecupereListe()->NombreLignesSelectionnees();
}

}  // namespace zem
