/*
 * Shows the rooms that make up a room group, lets the user add, remove and order them, and starts
 * the distribution of the group's courses among them. Actualiser turns the current selection into
 * infos_, the state shared by the handlers; the lists hold no data of their own and draw from its
 * stores. A handler changes infos_, then resizes the lists, sets the selection and refreshes the
 * buttons, in that order. The distribution checks, asks, searches behind a wait window, writes the
 * answer and finally calls Actualiser again. Without a usable group infos_ is null, and the
 * handlers that need it return at once.
 */
#include "solver/control/affichages/FicAffSalleGestionGroupe.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/RepartiteurSallesBase.h"
#include "solver/base/SubstitutionRessourceBase.h"
#include "solver/base/WinAffSalleGestionGroupe.h"
#include "solver/control/WinRepartiteurSalles.h"
#include "solver/placement/HoteMoteur.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeEcranPatience.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/store/ControlesFiches.h"

namespace zem {
namespace {

using TInfos = TInfosAffichageSalleGestionGroupe;
namespace W = WinAffSalleGestionGroupe;
using Traduction::Traduire;
using Traduction::TraduireFormat;

// The keys are the ones handed to Traduire and TraduireFormat below, so a key changed here must
// change there too. The order of the placeholders follows the order of the arguments: in the
// message about rooms that could not be added, the first %d is the number refused and the second
// the number requested.
const Traduction::TTexte TextesFicAffSalleGestionGroupe[] = {
    {"FicAffSalleGestionGroupeDoitSelectGroupeSalle",
     "Sélectionnez un groupe de salles dans la liste des salles."},
    {"FicAffSalleGestionGroupeTitreGroupeBox", "Salles du groupe"},
    {"FicAffSalleGestionGroupeSallesTotale", "Salles totalement libres"},
    {"FicAffSalleGestionGroupeTitreSallesTotales",
     "Les salles libres à chaque place où le groupe a des cours"},
    {"FicAffSalleGestionGroupeSallesPartielle", "Salles partiellement occupées"},
    {"FicAffSalleGestionGroupeTitreSallesPartielles",
     "Les salles déjà occupées à certaines places où le groupe a des cours"},
    {"FicAffSalleGestionGroupeDisponibles", "Salles disponibles"},
    {"FicAffSalleGestionGroupeCBSalleExtraite", "Uniquement les salles extraites"},
    {"FicAffSalleGestionGroupeSallesDuGroupe", "Salles du groupe : %d / %d"},
    {"FicAffSalleGestionGroupeSalleNecessaire", "Salle nécessaire"},
    {"FicAffSalleGestionGroupeGBResterMemeSalle", "Rester dans la même salle"},
    {"FicAffSalleGestionGroupeCBPrioriteProfesseur", "Professeurs prioritaires"},
    {"FicAffSalleGestionGroupeCBPrioriteClasse", "Classes prioritaires"},
    {"FicAffSalleGestionGroupeRepartir", "Répartir les cours dans les salles"},
    {"FicAffSalleGestionGroupeCBCoursExtraits", "Uniquement les cours extraits"},
    {"FicAffSalleGestionGroupeTitre", "groupe de %d salles"},
    {"FicAffSalleGestionGroupeAjoutImpossible",
     "Ajout impossible : le groupe n'a pas assez d'occurrences pour ces salles."},
    {"FicAffSalleGestionGroupeAjoutImpossibleSallePasGroupe",
     "Ajout impossible : cette salle n'a qu'une occurrence, ce n'est pas un groupe."},
    {"WinAffSalleGestionGroupeAjoutSalleImpossible",
     "%d salle(s) sur %d n'ont pas pu être ajoutées au groupe."},
    {"FicAffSalleGestionGroupeRepartitionImpossible", "Répartition impossible"},
    {"FicAffSalleGestionGroupePasDeCoursARepartirPeriodeExtrait",
     "Aucun cours extrait à répartir pour le groupe %s sur la période affichée."},
    {"FicAffSalleGestionGroupePasDeCoursARepartirPeriode",
     "Aucun cours à répartir pour le groupe %s sur la période affichée."},
    {"FicAffSalleGestionGroupePasDeCoursARepartirExtrait",
     "Aucun cours extrait à répartir pour le groupe %s."},
    {"FicAffSalleGestionGroupePasDeCoursARepartir", "Aucun cours à répartir pour le groupe %s."},
    {"FicAffSalleGestionGroupeRepartirPereDAbord",
     "Avant de répartir les cours du groupe %s, répartissez ceux du groupe %s qui le contient."},
    {"FicAffSalleGestionGroupeVoulezVousRepartirCoursExtraits",
     "Voulez-vous répartir les cours extraits du groupe %s dans ses salles ?"},
    {"FicAffSalleGestionGroupeVoulezVousRepartirCours",
     "Voulez-vous répartir les cours du groupe %s dans ses salles ?"},
    {"FicAffSalleGestionGroupePatientez", "Patientez..."},
    {"FicAffSalleGestionGroupeRepartitionEnCours", "Répartition des cours en cours..."},
    {"FicAffSalleGestionGroupeMAJ", "Mise à jour des cours..."},
    {"FicAffSalleGestionGroupeRepartitionTerminee", "La répartition est terminée."},
    {"FicAffSalleGestionGroupeSolutionTrouveeSurPeriode",
     "Une répartition a été trouvée sur les périodes suivantes : %s."},
    {"FicAffSalleGestionGroupeAucuneSolution", "Aucune répartition n'a été trouvée."},
    {"FicAffSalleGestionGroupeInterruption", "La répartition a été interrompue."},
    {"FicAffSalleGestionGroupeRepartitionNonEcrite",
     "La répartition n'a pas pu être enregistrée dans la base : elle est restée telle qu'elle "
     "était."},
    {"FicAffSalleGestionGroupeSalle", "Salle"},
};

bool Consultation() { return WinFichier::EnConsultation(); }

// Shows a message with a single OK button. The button set is a bit mask, hence the shift by mdbOk.
// Refusals pass gmMessage as the kind, while plain results keep the default.
std::int32_t Informer(const std::string& texte, const std::string& titre = {},
                      std::uint8_t genre = gmInformation) {
  return VclDialogue::AfficherMessage(true, texte, titre, genre, BoutonsDeValeur(1u << mdbOk));
}

void EcrireCellule(TZemCustomList& l, const QRect& r, const std::string& texte) {
  l.Canvas().EcrireTexteCellule(r, 3, 1, texte, DT_LEFT | DT_VCENTER);
}

// A list over a store's rows, several chosen at a time.
void PreparerListe(TXeSkinListe* l, const char* nom) {
  l->setObjectName(VersQString(nom));
  XeSkinListeSimple::Preparer(*l, 16, 1, true);
}

// Position 0 is given to the up arrow and 1 to the down arrow, in both lists that have them. The
// button is returned so that the caller can connect it and later enable or disable it.
TXeFlatBoutonImage* Fleche(TXeSkinListe* liste, const char* image, int position) {
  TXeFlatBoutonImage* b = liste->AjouterBoutonAscenseur(true, position);
  b->ChargerGlyphe(image);
  return b;
}

}  // namespace

// Builds all the controls once. The label and PanelFenetreSalleGestionGroupe share the main
// layout, and Actualiser shows one of them and hides the other. The controls have Qt parents,
// which delete them, so the destructor has none to free.
TFicheAffSalleGestionGroupe::TFicheAffSalleGestionGroupe(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setWindowTitle(VersQString(Traduire("WinArborescenceZEMSalleGroupe")));
  PanelSalleGestionGroupe = new QWidget(this);
  PanelSalleGestionGroupe->setObjectName(QStringLiteral("PanelSalleGestionGroupe"));
  DefinirPanneauPrincipal(PanelSalleGestionGroupe);
  auto* disposition = new QVBoxLayout(PanelSalleGestionGroupe);
  disposition->setContentsMargins(0, 0, 0, 0);
  LabelDoitSelectionnerGroupeSalle = new QLabel(PanelSalleGestionGroupe);
  LabelDoitSelectionnerGroupeSalle->setObjectName(QStringLiteral("LabelDoitSelectionnerGroupeSalle"));
  LabelDoitSelectionnerGroupeSalle->setText(
      VersQString(Traduire("FicAffSalleGestionGroupeDoitSelectGroupeSalle")));
  LabelDoitSelectionnerGroupeSalle->setAlignment(Qt::AlignCenter);
  LabelDoitSelectionnerGroupeSalle->setWordWrap(true);
  disposition->addWidget(LabelDoitSelectionnerGroupeSalle);

  PanelFenetreSalleGestionGroupe = new QWidget(PanelSalleGestionGroupe);
  PanelFenetreSalleGestionGroupe->setObjectName(QStringLiteral("PanelFenetreSalleGestionGroupe"));
  disposition->addWidget(PanelFenetreSalleGestionGroupe);
  auto* fenetre = new QVBoxLayout(PanelFenetreSalleGestionGroupe);
  fenetre->setContentsMargins(0, 0, 0, 0);
  PanelNomGroupe = new TXeSkinPanelTitre(PanelFenetreSalleGestionGroupe);
  PanelNomGroupe->setObjectName(QStringLiteral("PanelNomGroupe"));
  PanelNomGroupe->setFixedHeight(22);
  fenetre->addWidget(PanelNomGroupe);
  ScrollBox = new QScrollArea(PanelFenetreSalleGestionGroupe);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setFrameShape(QFrame::NoFrame);
  fenetre->addWidget(ScrollBox, 1);
  // Created without a parent because setWidget hands it to the scroll area. Its size is fixed and
  // the group boxes are placed by hand: the lower one ends at 340 + 214 = 554, inside the 560 of
  // height. A taller box needs a taller content widget.
  auto* contenu = new QWidget;
  contenu->setFixedSize(700, 560);
  ScrollBox->setWidget(contenu);

  // The rooms: the group's on the left, those that could join it on the right.
  GroupBoxChoixSallesDuGroupe = new TXeSkinGroupBox(contenu);
  GroupBoxChoixSallesDuGroupe->setObjectName(QStringLiteral("GroupBoxChoixSallesDuGroupe"));
  GroupBoxChoixSallesDuGroupe->SetCaption(Traduire("FicAffSalleGestionGroupeTitreGroupeBox"));
  GroupBoxChoixSallesDuGroupe->setGeometry(4, 4, 692, 330);
  QWidget* g = GroupBoxChoixSallesDuGroupe;

  LabelSallesDuGroupe = new TXeSkinPanelTitre(g);
  LabelSallesDuGroupe->setObjectName(QStringLiteral("LabelSallesDuGroupe"));
  LabelSallesDuGroupe->setGeometry(10, 22, 220, 20);
  ListeSallesDuGroupe = new TXeSkinListe(g);
  ListeSallesDuGroupe->setGeometry(10, 44, 220, 276);

  ZemPanelDisponibles = new TXeSkinPanelTitre(g);
  ZemPanelDisponibles->setObjectName(QStringLiteral("ZemPanelDisponibles"));
  ZemPanelDisponibles->SetCaption(Traduire("FicAffSalleGestionGroupeDisponibles"));
  ZemPanelDisponibles->setGeometry(300, 22, 380, 20);
  CheckBoxSallesExtraites = new TXeSkinCheckBox(g);
  CheckBoxSallesExtraites->setObjectName(QStringLiteral("CheckBoxSallesExtraites"));
  CheckBoxSallesExtraites->SetCaption(Traduire("FicAffSalleGestionGroupeCBSalleExtraite"));
  CheckBoxSallesExtraites->setGeometry(300, 44, 380, 18);
  LabelTitreSallesTotales =
      ControlesFiches::Label(g, "LabelTitreSallesTotales",
                             Traduire("FicAffSalleGestionGroupeSallesTotale"), QRect(300, 64, 380, 16));
  LabelTitreSallesTotales->setToolTip(VersQString(Traduire("FicAffSalleGestionGroupeTitreSallesTotales")));
  ListeSallesTotales = new TXeSkinListe(g);
  ListeSallesTotales->setGeometry(300, 82, 235 + 20, 112);
  LabelTitreSallePartielle = ControlesFiches::Label(
      g, "LabelTitreSallePartielle", Traduire("FicAffSalleGestionGroupeSallesPartielle"),
      QRect(300, 198, 380, 16));
  LabelTitreSallePartielle->setToolTip(
      VersQString(Traduire("FicAffSalleGestionGroupeTitreSallesPartielles")));
  ListeSallesPartielles = new TXeSkinListe(g);
  ListeSallesPartielles->setGeometry(300, 216, 235 + 20, 104);

  BtnAjouterSalleTotale = ControlesFiches::Bouton(g, "BtnAjouterSalleTotale", "<<", mrNone,
                                                  QRect(240, 120, 50, 24));
  BtnSupprimerSalleTotale = ControlesFiches::Bouton(g, "BtnSupprimerSalleTotale", ">>", mrNone,
                                                    QRect(240, 150, 50, 24));
  BtnAjouterSallePartielle = ControlesFiches::Bouton(g, "BtnAjouterSallePartielle", "<<", mrNone,
                                                     QRect(240, 250, 50, 24));

  // The priorities and the distribution.
  GroupBoxResterMemeSalle = new TXeSkinGroupBox(contenu);
  GroupBoxResterMemeSalle->setObjectName(QStringLiteral("GroupBoxResterMemeSalle"));
  std::string legende(" ");
  legende += Traduire("FicAffSalleGestionGroupeGBResterMemeSalle");
  GroupBoxResterMemeSalle->SetCaption(legende);
  GroupBoxResterMemeSalle->setGeometry(4, 340, 692, 214);
  QWidget* p = GroupBoxResterMemeSalle;
  ComboBoxPriorite = new TXebsSkinComboBox(p);
  ComboBoxPriorite->setObjectName(QStringLiteral("ComboBoxPriorite"));
  // The order of the two elements matters: index 0 is teachers and index 1 classes, and both
  // OnChange and Actualiser test for index 1.
  ComboBoxPriorite->AjouterElement(Traduire("FicAffSalleGestionGroupeCBPrioriteProfesseur"));
  ComboBoxPriorite->AjouterElement(Traduire("FicAffSalleGestionGroupeCBPrioriteClasse"));
  ComboBoxPriorite->SetItemIndex(0);
  ComboBoxPriorite->setGeometry(10, 22, 220, 22);
  ListePriorite = new TXeSkinListe(p);
  ListePriorite->setGeometry(10, 48, 220, 156);
  BtnGenerer = ControlesFiches::Bouton(p, "BtnGenerer", Traduire("FicAffSalleGestionGroupeRepartir"),
                                       mrNone, QRect(300, 48, 260, 26));
  CheckBoxCoursExtraits = new TXeSkinCheckBox(p);
  CheckBoxCoursExtraits->setObjectName(QStringLiteral("CheckBoxCoursExtraits"));
  CheckBoxCoursExtraits->SetCaption(Traduire("FicAffSalleGestionGroupeCBCoursExtraits"));
  CheckBoxCoursExtraits->setGeometry(300, 82, 260, 18);

  for (TXeSkinPanelTitre* t : {PanelNomGroupe, LabelSallesDuGroupe, ZemPanelDisponibles})
    t->SetBoutonFermer(false);
  PreparerListe(ListeSallesTotales, "ListeSallesTotales");
  PreparerListe(ListeSallesPartielles, "ListeSallesPartielles");
  PreparerListe(ListeSallesDuGroupe, "ListeSallesDuGroupe");
  PreparerListe(ListePriorite, "ListePriorite");
  // Needs the four lists to exist already, since it adds columns to them and its callbacks compare
  // against them.
  ConstruireListes();
  FlecheHautSalles = Fleche(ListeSallesDuGroupe, "FlecheVersLeHautPourListe", 0);
  FlecheBasSalles = Fleche(ListeSallesDuGroupe, "FlecheVersLeBasPourListe", 1);
  FlecheHautPriorites = Fleche(ListePriorite, "FlecheVersLeHautPourListe", 0);
  FlecheBasPriorites = Fleche(ListePriorite, "FlecheVersLeBasPourListe", 1);

  // Passing this as the context ends each connection when the form is destroyed, so the lambdas do
  // not run on a dead form. The two add buttons differ only in their source list, from which
  // AjouterSelection picks the store to read.
  connect(BtnAjouterSalleTotale, &QAbstractButton::clicked, this,
          [this] { AjouterSelection(ListeSallesTotales); });
  connect(BtnAjouterSallePartielle, &QAbstractButton::clicked, this,
          [this] { AjouterSelection(ListeSallesPartielles); });
  connect(BtnSupprimerSalleTotale, &QAbstractButton::clicked, this, [this] { RetirerSelection(); });
  connect(FlecheHautSalles, &QAbstractButton::clicked, this,
          [this] { DeplacerSallesSelectionnees(true); });
  connect(FlecheBasSalles, &QAbstractButton::clicked, this,
          [this] { DeplacerSallesSelectionnees(false); });
  connect(FlecheHautPriorites, &QAbstractButton::clicked, this,
          [this] { DeplacerPrioritesSelectionnees(true); });
  connect(FlecheBasPriorites, &QAbstractButton::clicked, this,
          [this] { DeplacerPrioritesSelectionnees(false); });
  connect(BtnGenerer, &QAbstractButton::clicked, this, [this] { BtnGenererClick(); });

  // Selecting in one room list empties the others' selections; in
  // consultation nothing stays selected.
  const auto surSelection = [this](TXeSkinListe* liste) {
    if (Consultation()) {
      liste->ViderSelection();
    } else if (liste == ListeSallesDuGroupe) {
      ListeSallesTotales->ViderSelection();
      ListeSallesPartielles->ViderSelection();
      // A row that stands for a missing room cannot be acted on. One such row among those chosen
      // drops the whole selection, real rooms included. The loop runs over a copy of the row
      // numbers, so emptying the selection inside it does not disturb it.
      if (infos_)
        for (const int l : LignesSelectionnees(liste))
          if (infos_->EstLigneManquante(l)) {
            liste->ViderSelection();
            break;
          }
    } else if (liste == ListeSallesTotales) {
      ListeSallesPartielles->ViderSelection();
    } else if (liste == ListeSallesPartielles) {
      ListeSallesTotales->ViderSelection();
    }
    // Reached for every list, because the buttons depend on what is selected. ListePriorite
    // matches no branch above outside consultation: its selection lives independently of the three
    // room lists.
    MettreAJourBoutons();
  };
  for (TXeSkinListe* l : {ListeSallesTotales, ListeSallesPartielles, ListeSallesDuGroupe, ListePriorite})
    l->SurSelection = [surSelection, l](TZemCustomList&) { surSelection(l); };

  CheckBoxSallesExtraites->OnClick = [this](TXeCustomCBRB&) {
    // With no group displayed there is nothing to filter. The state of the box is not lost, as
    // Actualiser reads it when it next builds infos_.
    if (!infos_) return;
    infos_->DefinirSallesExtraitesSeules(CheckBoxSallesExtraites->Checked());
    RedimensionnerListes();
    MettreAJourLabel();
  };
  CheckBoxCoursExtraits->OnClick = [this](TXeCustomCBRB&) {
    if (!infos_) return;
    // Recorded here so that the next Actualiser does not take the flag for a change and ask for a
    // renumbering on that account.
    dernierExtraits_ = CheckBoxCoursExtraits->Checked();
    infos_->DefinirCoursExtraitsSeuls(dernierExtraits_);
    RedimensionnerListes();
    MettreAJourLabel();
    MettreAJourBoutons();
  };
  ComboBoxPriorite->OnChange = [this](TXebsSkinComboBox&) {
    if (!infos_) return;
    // The genre is set before Priorites() is read for the new row count. The selection is dropped
    // because its row numbers referred to the list shown until now.
    infos_->GenrePrioritaire = ComboBoxPriorite->ItemIndex() == 1 ? TInfos::GenreClasses
                                                                  : TInfos::GenreProfesseurs;
    ListePriorite->ViderSelection();
    ListePriorite->InitialiserLignes(static_cast<int>(infos_->Priorites().size()));
    ListePriorite->Invalider();
    MettreAJourBoutons();
  };
  FicAffSalleGestionGroupe::FicheAffSalleGestionGroupe = this;
}

TFicheAffSalleGestionGroupe::~TFicheAffSalleGestionGroupe() {
  // The constructor makes the global pointer designate the latest form. Clearing it only when it
  // still designates this one keeps a form created in the meantime reachable.
  if (FicAffSalleGestionGroupe::FicheAffSalleGestionGroupe == this)
    FicAffSalleGestionGroupe::FicheAffSalleGestionGroupe = nullptr;
}

// Adds the columns, once for the life of the form. The drawing callbacks look up infos_ each time
// a cell is painted instead of keeping a store, so Actualiser can replace infos_ without
// rebuilding any column.
void TFicheAffSalleGestionGroupe::ConstruireListes() {
  // The returned callback keeps its own copy of the text, because it is called long after the
  // string given here is gone.
  const auto titre = [](const std::string& texte) {
    return [texte](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
      EcrireCellule(l, r, texte);
    };
  };
  // The key of a list's data row, or 0.
  const auto cle = [this](TZemCustomList& l, int ligne, const TListeGroupeSalles& (*liste)(const TInfos&)) {
    return infos_ ? TInfos::Cle(liste(*infos_), ligne - l.FixedRows() + 1) : 0u;
  };
  // Every cell of the room lists adds or removes the room at a double click.
  const TProcEditionColonne edition = [this](TZemCustomList& l, int, int, bool&,
                                             TypeToucheDeValidation&) {
    // The callback receives the inner list, so the comparison goes through ListeInterne(). It
    // ignores the cell's coordinates and acts on the whole selection, just as the buttons do. The
    // mode is tested first, so a double click changes nothing in consultation.
    if (Consultation()) return;
    if (&l == ListeSallesDuGroupe->ListeInterne())
      RetirerSelection();
    else
      AjouterSelection(&l == ListeSallesTotales->ListeInterne() ? ListeSallesTotales
                                                                 : ListeSallesPartielles);
  };
  const auto nom = [this](TZemCustomList& l, const QRect& r, std::uint32_t salle) {
    QFont f = l.Canvas().Police;
    // Bold marks a room with several occurrences, that is, one that is itself a group.
    f.setBold(WinSalle::SalleAOccurencesMultiples(salle));
    l.Canvas().Police = f;
    EcrireCellule(l, r, W::NomSalle(salle));
  };
  // Pairs each list of available rooms with the accessor of its store, so that both get the same
  // three columns from a single loop.
  struct TListeLibre {
    TXeSkinListe* Liste;
    const TListeGroupeSalles& (*Store)(const TInfos&);
  };
  for (const TListeLibre& x :
       {TListeLibre{ListeSallesTotales,
                    [](const TInfos& i) -> const TListeGroupeSalles& { return i.SallesTotalementLibres; }},
        TListeLibre{ListeSallesPartielles, [](const TInfos& i) -> const TListeGroupeSalles& {
                      return i.SallesPartiellementOccupees;
                    }}}) {
    // Copied out of x, which ends with its turn of the loop, while the callbacks that capture the
    // accessor live on with the columns.
    const auto store = x.Store;
    x.Liste->AjouterColonne(
        "1", 136, titre(Traduire("FicAffSalleGestionGroupeSalle")), nullptr,
        [cle, nom, store](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (const std::uint32_t s = cle(l, ligne, store)) nom(l, r, s);
        },
        edition, "");
    x.Liste->AjouterColonne(
        "2", 30, titre(""), nullptr,
        [cle, store](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (const std::uint32_t s = cle(l, ligne, store))
            EcrireCellule(l, r, WinSalle::TexteCapaciteSalle(s));
        },
        edition, "");
    x.Liste->AjouterColonne(
        "3", 47, titre(""), nullptr,
        [this, cle, store](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // infos_ is used without a test because a key other than 0 already proves that it
          // exists. The occupation is computed for the weeks infos_ was built with.
          if (const std::uint32_t s = cle(l, ligne, store))
            EcrireCellule(l, r, W::TexteOccupationSalle(s, infos_->Semaines));
        },
        edition, "");
  }
  ListeSallesDuGroupe->AjouterColonne(
      "1", 174, titre(Traduire("FicAffSalleGestionGroupeSalle")), nullptr,
      [this, cle, nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const std::uint32_t s = cle(l, ligne, [](const TInfos& i) -> const TListeGroupeSalles& {
          return i.SallesDuGroupe;
        });
        if (s == 0) return;
        // SalleParDefaut is the key held by the rows of rooms still to be found. Any other key is
        // a real room and is drawn by name; this one has its own text in red italics.
        if (s != infos_->SalleParDefaut) return nom(l, r, s);
        // A room the group lacks.
        QFont f = l.Canvas().Police;
        f.setItalic(true);
        l.Canvas().Police = f;
        l.Canvas().CouleurPolice = clRed;
        EcrireCellule(l, r, Traduire("FicAffSalleGestionGroupeSalleNecessaire"));
      },
      edition, "");
  ListePriorite->AjouterColonne(
      "1", 180, titre(""), nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (!infos_) return;
        const int rang = ligne - l.FixedRows() + 1;
        const std::uint32_t n = TInfos::Cle(infos_->Priorites(), rang);
        if (n == 0) return;
        // Shades ranks 2, 4, 6 and so on, except in consultation. The fill has to come before the
        // text, which it would otherwise cover.
        if (!Consultation() && rang % 2 == 0) {
          l.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaireListe(ListePriorite);
          l.Canvas().RemplirRect(r);
        }
        EcrireCellule(l, r,
                      infos_->GenrePrioritaire == TInfos::GenreClasses
                          ? WinClasse::NomClasse(n)
                          : WinProfesseur::LibelleProfesseur(n, 2));
      },
      nullptr, "");
}

// Returns the chosen rows as ranks starting at 1, in increasing order whatever order the list
// gives them in. These ranks can be passed to TInfos::Cle as they are, without the FixedRows
// correction that the drawing callbacks need.
std::vector<int> TFicheAffSalleGestionGroupe::LignesSelectionnees(const TXeSkinListe* liste) {
  std::vector<int> lignes;
  for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
    lignes.push_back(liste->LigneSelectionnee(i));
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

void TFicheAffSalleGestionGroupe::Selectionner(TXeSkinListe* liste, const std::vector<int>& lignes) {
  // Cleared first, so that the result is exactly the rows given and not their union with the
  // previous selection.
  liste->ViderSelection();
  for (const int l : lignes) liste->SelectionnerLigne(l);
}

void TFicheAffSalleGestionGroupe::Entrer() { Actualiser(0); }

// Called after rooms have been added to or removed from the group. Moving rooms or priorities does
// not come through here.
void TFicheAffSalleGestionGroupe::BaseModifiee() {
  // The room list shows the groups' members: it follows, its selection kept.
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  WinFichier::SignalerBaseModifiee();
}

// Rebuilds the whole display from the current selection and the selected weeks. The integer
// parameter is ignored, so the 0 passed by the callers has no effect.
void TFicheAffSalleGestionGroupe::Actualiser(std::int32_t) {
  TListeNumeros selection;
  Traces::InitialiserListe(selection);
  WinAffichage::RessourcesDeLaSelection(6, selection);
  // Only a selection of exactly one room counts: none or several give 0, which leads to the label
  // asking for a group. The value is read before the list is released.
  const std::uint32_t groupe = selection.Nombre == 1 ? selection.Valeur(1) : 0;
  Traces::LibererListe(selection);
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  const bool extraits = CheckBoxCoursExtraits->Checked();
  // Worked out before infos_ is reset, since it tests whether infos_ exists; after the reset it
  // would be true each time. It stays false when the same group, weeks and flag are displayed
  // again, for example after a distribution.
  const bool renumeroter = !infos_ || groupe != dernierGroupe_ ||
                           !(semaines == dernieresSemaines_) || extraits != dernierExtraits_;
  // Dropped before the test below, so that leaving early cannot keep the data of the former group.
  // The remembered group is left unchanged in that case, but the null infos_ is enough to make the
  // next build renumber.
  infos_.reset();
  if (groupe == 0 || !WinSalle::SalleAOccurencesMultiples(groupe)) {
    PanelFenetreSalleGestionGroupe->hide();
    LabelDoitSelectionnerGroupeSalle->show();
    return;
  }
  dernierGroupe_ = groupe;
  dernieresSemaines_ = semaines;
  dernierExtraits_ = extraits;
  // The combo box and the check boxes are read again here, so the user's choices carry over from
  // one group to the next.
  infos_ = std::make_unique<TInfos>(
      groupe, semaines, extraits,
      ComboBoxPriorite->ItemIndex() == 1 ? TInfos::GenreClasses : TInfos::GenreProfesseurs,
      CheckBoxSallesExtraites->Checked(), renumeroter);
  LabelDoitSelectionnerGroupeSalle->hide();
  PanelFenetreSalleGestionGroupe->show();
  CheckBoxCoursExtraits->setEnabled(!Consultation());
  RedimensionnerListes();
  MettreAJourLabel();
  MettreAJourBoutons();
  // For a group of 5 occurrences the caption ends with "groupe de 5 salles", after the title made
  // from the group's name.
  PanelNomGroupe->SetCaption(
      TitreAvecRessource(W::NomDeLaSalle(groupe), 1, {}) + " " +
      TraduireFormat("FicAffSalleGestionGroupeTitre", infos_->NombreDOccurencesGroupe));
}

// Must follow any change to the stores, because the lists know only a number of rows. They are
// invalidated even if that number is the same: a move changes what the rows show without changing
// how many there are.
void TFicheAffSalleGestionGroupe::RedimensionnerListes() {
  if (!infos_) return;
  const auto lignes = [](const TListeGroupeSalles& l) { return static_cast<int>(l.size()); };
  ListeSallesTotales->InitialiserLignes(lignes(infos_->SallesTotalementLibres));
  ListeSallesPartielles->InitialiserLignes(lignes(infos_->SallesPartiellementOccupees));
  ListeSallesDuGroupe->InitialiserLignes(lignes(infos_->SallesDuGroupe));
  ListePriorite->InitialiserLignes(lignes(infos_->Priorites()));
  for (TXeSkinListe* l : {ListeSallesTotales, ListeSallesPartielles, ListeSallesDuGroupe, ListePriorite})
    l->Invalider();
}

void TFicheAffSalleGestionGroupe::MettreAJourLabel() {
  if (!infos_) return;
  // With 3 occurrences assigned out of 5 the caption reads "Salles du groupe : 3 / 5".
  LabelSallesDuGroupe->SetCaption(TraduireFormat("FicAffSalleGestionGroupeSallesDuGroupe",
                                                 infos_->OccurrencesAffectees,
                                                 infos_->NombreDOccurencesGroupe));
}

// Sets each button from infos_, the mode and the selections, so it has to run after the selections
// have taken their final state. It also copes with a null infos_, in which case everything is
// disabled.
void TFicheAffSalleGestionGroupe::MettreAJourBoutons() {
  // Includes the existence of infos_, so the conditions below that start with modifiable can go on
  // to dereference it.
  const bool modifiable = infos_ && !Consultation();
  const auto groupe = LignesSelectionnees(ListeSallesDuGroupe);
  const auto priorites = LignesSelectionnees(ListePriorite);
  const bool plusieurs = infos_ && infos_->NombreDOccurencesGroupe > 1;
  // The distribution needs a complete group of at least two occurrences: a group of 5 with one
  // room missing keeps the button disabled.
  BtnGenerer->setEnabled(modifiable && infos_->SallesManquantes == 0 &&
                         infos_->NombreDOccurencesGroupe >= 2);
  BtnSupprimerSalleTotale->setEnabled(modifiable && !groupe.empty());
  BtnAjouterSalleTotale->setEnabled(modifiable && plusieurs &&
                                    ListeSallesTotales->NombreLignesSelectionnees() > 0);
  BtnAjouterSallePartielle->setEnabled(modifiable && plusieurs &&
                                       ListeSallesPartielles->NombreLignesSelectionnees() > 0);
  const auto peut = [&](const TListeGroupeSalles& l, const std::vector<int>& s, TInfos::TDirection d) {
    return modifiable && infos_->PeutDeplacer(l, s, d);
  };
  // infos_ is tested before the call, although peut tests it too through modifiable, because the
  // argument infos_->SallesDuGroupe is evaluated before peut is entered. The same holds for the
  // three lines that follow.
  FlecheHautSalles->setEnabled(infos_ && peut(infos_->SallesDuGroupe, groupe, TInfos::VersLeHaut));
  FlecheBasSalles->setEnabled(infos_ && peut(infos_->SallesDuGroupe, groupe, TInfos::VersLeBas));
  FlecheHautPriorites->setEnabled(infos_ && peut(infos_->Priorites(), priorites, TInfos::VersLeHaut));
  FlecheBasPriorites->setEnabled(infos_ && peut(infos_->Priorites(), priorites, TInfos::VersLeBas));
}

// Adds the rooms selected in one of the two lists of available rooms to the group. It serves both
// the buttons and the double click, and so checks the mode itself instead of relying on the state
// of the buttons.
void TFicheAffSalleGestionGroupe::AjouterSelection(TXeSkinListe* source) {
  if (!infos_ || Consultation()) return;
  const TListeGroupeSalles& store = source == ListeSallesTotales
                                        ? infos_->SallesTotalementLibres
                                        : infos_->SallesPartiellementOccupees;
  // The keys are copied out first, so nothing reads the store by row once AjouterSalles has run.
  // Rows without a key are left out.
  std::vector<std::uint32_t> salles;
  for (const int l : LignesSelectionnees(source))
    if (const std::uint32_t s = TInfos::Cle(store, l)) salles.push_back(s);
  if (salles.empty()) return;
  std::sort(salles.begin(), salles.end());
  // Asked before anything is changed. A refusal returns with the selection intact, so the user can
  // correct it: 1 means too few occurrences for these rooms, 2 a room that has only one
  // occurrence.
  switch (infos_->RefusAjout(salles)) {
    case 1:
      Informer(Traduire("FicAffSalleGestionGroupeAjoutImpossible"), {}, gmMessage);
      return;
    case 2:
      Informer(Traduire("FicAffSalleGestionGroupeAjoutImpossibleSallePasGroupe"), {}, gmMessage);
      return;
    default:
      break;
  }
  // The addition can succeed in part. If 2 rooms out of 5 are refused, the message says so and the
  // method still goes on to refresh the display and signal the change.
  const int refusees = infos_->AjouterSalles(salles, 0);
  if (refusees > 0)
    Informer(TraduireFormat("WinAffSalleGestionGroupeAjoutSalleImpossible", refusees,
                            static_cast<int>(salles.size())));
  // The lists take their new sizes first, then the selection is emptied, and only then are the
  // buttons refreshed, since they read that selection.
  RedimensionnerListes();
  source->ViderSelection();
  MettreAJourBoutons();
  MettreAJourLabel();
  BaseModifiee();
}

void TFicheAffSalleGestionGroupe::RetirerSelection() {
  if (!infos_ || Consultation()) return;
  std::vector<std::uint32_t> salles;
  // Rows of missing rooms are filtered out here as well, because they hold no room that could be
  // removed. If nothing else was selected, the method ends without touching the group.
  for (const int l : LignesSelectionnees(ListeSallesDuGroupe))
    if (!infos_->EstLigneManquante(l)) salles.push_back(TInfos::Cle(infos_->SallesDuGroupe, l));
  if (salles.empty()) return;
  infos_->RetirerSalles(salles);
  RedimensionnerListes();
  ListeSallesDuGroupe->ViderSelection();
  MettreAJourBoutons();
  MettreAJourLabel();
  BaseModifiee();
}

void TFicheAffSalleGestionGroupe::DeplacerSallesSelectionnees(bool versLeHaut) {
  if (!infos_ || Consultation()) return;
  // Returns the rows where the moved rooms now stand. Selecting them again lets repeated clicks on
  // an arrow carry the same rooms further.
  const std::vector<int> lignes = infos_->DeplacerSalles(
      versLeHaut ? TInfos::VersLeHaut : TInfos::VersLeBas, LignesSelectionnees(ListeSallesDuGroupe), 0);
  // Resized before the selection is restored, so that the row numbers apply to the updated list.
  // The buttons come last: an arrow goes off when PeutDeplacer no longer accepts the new position.
  RedimensionnerListes();
  Selectionner(ListeSallesDuGroupe, lignes);
  MettreAJourBoutons();
}

void TFicheAffSalleGestionGroupe::DeplacerPrioritesSelectionnees(bool versLeHaut) {
  if (!infos_ || Consultation()) return;
  const std::vector<int> lignes = infos_->DeplacerPriorites(
      versLeHaut ? TInfos::VersLeHaut : TInfos::VersLeBas, LignesSelectionnees(ListePriorite), 0);
  // The same sequence as for the rooms, applied to whichever priority list is displayed.
  RedimensionnerListes();
  Selectionner(ListePriorite, lignes);
  MettreAJourBoutons();
}

// Runs in stages, each of which can end the method: the check by PeutRepartir, the user's
// confirmation, the search, then the writing of the answer. Nothing is written before the search
// has returned weeks that it solved.
void TFicheAffSalleGestionGroupe::BtnGenererClick() {
  if (!infos_ || Consultation()) return;
  // From the search onwards the method works with these copies and with r, no longer with infos_,
  // which Actualiser replaces at the end.
  const std::uint32_t groupe = infos_->Groupe;
  const bool extraits = infos_->CoursExtraitsSeuls;
  const std::string nom = W::NomDeLaSalle(groupe);
  const std::string titre = Traduire("FicAffSalleGestionGroupeRepartitionImpossible");
  W::TRepartition r = W::PeutRepartir(groupe, infos_->Semaines, extraits);
  // True when the displayed weeks are not the whole year of the base. It only chooses the wording
  // of the refusal: with extracted courses over the full year, the message mentions the extraction
  // but no period.
  const bool periode = Hebdo::DepuisDomaine(infos_->Semaines) !=
                       Hebdo::DepuisDomaine(WinPreference::InfosBaseCourante().SemainesAnnee);
  if (r.Refus == 1) {
    const char* cle = periode && extraits ? "FicAffSalleGestionGroupePasDeCoursARepartirPeriodeExtrait"
                      : periode           ? "FicAffSalleGestionGroupePasDeCoursARepartirPeriode"
                      : extraits          ? "FicAffSalleGestionGroupePasDeCoursARepartirExtrait"
                                          : "FicAffSalleGestionGroupePasDeCoursARepartir";
    Informer(TraduireFormat(cle, nom), titre);
    return;
  }
  // The group is contained in another one whose courses must be distributed first; r.Englobant
  // gives that group, named second in the message.
  if (r.Refus == 2) {
    Informer(TraduireFormat("FicAffSalleGestionGroupeRepartirPereDAbord", nom,
                            W::NomDeLaSalle(r.Englobant)),
             titre);
    return;
  }
  // Anything but an explicit Yes gives up, including a dialog closed in some other way.
  if (VclDialogue::AfficherMessage(
          true,
          TraduireFormat(extraits ? "FicAffSalleGestionGroupeVoulezVousRepartirCoursExtraits"
                                  : "FicAffSalleGestionGroupeVoulezVousRepartirCours",
                         nom),
          "", gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;

  TRepartiteurSalles repartiteur;
  // The priorities must be in place before Repartir starts the search with this object.
  repartiteur.DefinirPriorites(infos_->GenrePrioritaire, infos_->ListePrioritaire());
  {
    // The search's host: the wait window, whose stop button it reads after
    // letting the window messages through.
    class THotePatience : public THoteMoteur {
     public:
      explicit THotePatience(TFichePatience& patience) : patience_(patience) {}
      bool InterruptionDemandee() override {
        // Without this call a click on the stop button would wait in the queue during the search,
        // and Interrompu() would not see it.
        Noyau::TraiterMessages();
        return patience_.Interrompu();
      }

     private:
      TFichePatience& patience_;
    };
    const std::unique_ptr<TFichePatience> patience = XeEcranPatience::CreerFichePatience(
        Habillage(1), Traduire("FicAffSalleGestionGroupePatientez"),
        Traduire("FicAffSalleGestionGroupeRepartitionEnCours"), false, true, false, "");
    patience->show();
    // Lets the wait window paint itself before the search takes over the thread.
    Noyau::TraiterMessages();
    THotePatience hote(*patience);
    // The host is a local of this block while repartiteur outlives it, so the pointer is set back
    // to null before the block ends. The host in turn refers to the wait window, which is declared
    // before it and therefore destroyed after it.
    repartiteur.Hote = &hote;
    // r brings in what PeutRepartir found and comes back with the outcome: the weeks solved, the
    // solution if there is one, and whether the search gave an answer.
    W::Repartir(repartiteur, groupe, extraits, r);
    repartiteur.Hote = nullptr;
    patience->hide();
  }
  if (r.Resolues != 0) {
    // Starts as true so that solved weeks without a solution to apply are not reported as a failed
    // write.
    bool ecrite = true;
    if (r.Solution)
      Patience::ExecuterEnPatientant(Traduire("FicAffSalleGestionGroupeMAJ"), [&r, &ecrite] {
        ecrite = SubstitutionRessourceBase::Appliquer(*r.Solution);
      });
    // A failed write takes precedence over the two success messages. After that, equal week sets
    // mean a complete distribution; if weeks 1 to 10 were requested and only 1 to 6 solved, the
    // message lists the periods covered instead.
    if (!ecrite)
      Informer(Traduire("FicAffSalleGestionGroupeRepartitionNonEcrite"), titre, gmMessage);
    else if (r.Resolues == r.Demandees)
      Informer(Traduire("FicAffSalleGestionGroupeRepartitionTerminee"));
    else
      Informer(TraduireFormat("FicAffSalleGestionGroupeSolutionTrouveeSurPeriode",
                              W::PeriodesCouvertes(r.Resolues)));
  } else {
    // No week was solved: Reponse separates a search that ended without finding anything from one
    // that was stopped.
    Informer(Traduire(r.Reponse ? "FicAffSalleGestionGroupeAucuneSolution"
                                : "FicAffSalleGestionGroupeInterruption"));
  }
  // Reached after every search, whatever its outcome, so that the occupations and the available
  // rooms are computed again. The earlier returns skip it because they changed nothing.
  Actualiser(0);
}

namespace FicAffSalleGestionGroupe {

// Has to run before the form is created, since the constructor already looks up these texts. The
// form itself is registered through a function, so none is built until the tree asks for one.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicAffSalleGestionGroupe);
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "SALLE", "GROUPE",
      {"TFicheAffSalleGestionGroupe", [] { return new TFicheAffSalleGestionGroupe; }});
}

}  // namespace FicAffSalleGestionGroupe
}  // namespace zem
