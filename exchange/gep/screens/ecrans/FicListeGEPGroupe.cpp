/*
 * Pairs the groups with their GEP groups, one by one or automatically, and assigns the imported
 * students to the groups' parts. The rows come from ListeGroupes and mix groups with their
 * components, but only a group's own row can be linked. Selection changes go through Publier,
 * which makes the group current in WinGroupe, then through ListeGEPGroupesSurAfficherInfos, which
 * sets the buttons and lays them out. The two options live in WinGEP, not in the check boxes, and
 * CorrespondanceGEPAffichee is a global that must be true only while this list is shown. WinGEP
 * reaches back through a service that offers to extract the groups whose students could not be
 * placed.
 */
#include "exchange/gep/screens/ecrans/FicListeGEPGroupe.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/ApplicationCorvane.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DListeGEPGroupe {

using Traduction::Traduire;
namespace LG = ListeGroupes;

// The %s in the questions receives the source's name; texts without one have it appended by the
// code that uses them.
const Traduction::TTexte TextesGroupes[] = {
    {"FicGepTitreListeGroupesZem", "Groupes de la base"},
    {"FicGepTitreListeGroupes", "Groupes"},
    {"FicGEPMettreCorrespondanceAvecGroupe", "Mettre en correspondance avec un groupe"},
    {"FicListeGEPGroupeMettreAJourCorrespondance", "Modifier la correspondance avec un groupe"},
    {"FicListeGEPGroupeCorrespondancesAutomatiques", "Correspondances automatiques"},
    {"FicListeGepGroupeAffecterEleves", "Affecter les élèves"},
    {"FicListeGEPGroupeAffectationAutomatiqueEleve",
     "Affecter automatiquement les élèves aux parties"},
    {"WinEtatRenommerGroupesZem", "Nommer les groupes comme dans"},
    {"WinEtatCorrespondant", "lors de l'import"},
    {"WinAffGepgroupeAucunGroupeEnCorrespondnace",
     "Aucun groupe n'est en correspondance avec un groupe %s."},
    {"WinAffGepgroupeVoulezVousAffecter",
     "Voulez-vous affecter les élèves des groupes %s aux parties des groupes ?"},
    {"WinAffGEPGroupeSelection", "Les groupes sélectionnés"},
    {"WinAffGEPGroupeExtraction", "Les groupes extraits"},
    {"WinAffGEPGroupeTous", "Tous les groupes"},
    // A keyed dialog: its title, its text, then its buttons.
    {"ConfirmationPbGepAffectationEleveGroupe",
     "Affectation des élèves|Certains élèves n'ont pas pu être affectés aux parties de classe de "
     "leur groupe : ces parties partagent une même classe dans le groupe.\r\nVoulez-vous afficher "
     "ces groupes avec leurs élèves pour les répartir vous-même ?|Oui|Non"},
};

// The key of this list's stored selection, read by Afficher, AffecterElevesGEP and Publier.
constexpr std::uint8_t GenreListeGroupes = 5;
// The height is that of one line; the button area takes as many lines as there are shown controls.
constexpr int MargeGroupes = 3, HauteurLigneBoutons = 25;

// Name and GEP columns have their own widths, indexed by display size: size 2 gives 200 and 190.
constexpr TCustomFicheListe::TLargeurs LargeursNomGroupe{150, 170, 200, 220, 245,
                                                         270, 295, 295, 295, 295};
constexpr TCustomFicheListe::TLargeurs LargeursGroupeGEP{115, 115, 190, 270, 347,
                                                         360, 501, 501, 501, 501};
constexpr TCustomFicheListe::TLargeurs LargeursSeparateurGroupes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

std::string SourceGroupes() { return GEPStruc::NomSourceGEP(); }

std::uint8_t GenreColonnesGroupes() { return WinColon::GenreDuType(WinColon::TTypeListe::Groupes); }

// 0 means no GEP group, and is also the answer for group 0, for which the table is not read.
std::uint32_t GEPDuGroupe(std::uint32_t groupe) {
  return groupe ? WinGroupe::Unite().Valeur(groupe, &TGroupe::GroupeGEP) : 0;
}

// The groups list's sort column when this list shows it, else the name.
std::string ColonneTriGardeeGroupes(const TXeSkinListe& l) {
  return TPanneauxCorrespondanceGEP::ColonneTriGardee(l, WinColon::Catalogue(WinColon::TTypeListe::Groupes),
                                                       WinTri::Etat().Reglages.Groupes[0], "ColGroupeNom");
}

}  // namespace DListeGEPGroupe

using namespace DListeGEPGroupe;

TFicheListeGEPGroupes::TFicheListeGEPGroupes(QWidget* parent)
    : TCustomFicheListeGroupes(parent),
      Panneaux(std::make_unique<TPanneauxCorrespondanceGEP>(*this, "ListeGEPGroupes")) {
  setObjectName(QStringLiteral("FicheListeGEPGroupes"));
  const std::string source = SourceGroupes();
  // Both boxes belong to the button panel, where DisposerBoutons places them together with the
  // buttons.
  CheckOptionNommerGroupesZem = new QCheckBox(Panneaux->PanelBoutons);
  CheckOptionNommerGroupesZem->setObjectName(QStringLiteral("CheckOptionNommerGroupesZem"));
  CheckOptionNommerGroupesZem->setText(VersQString(Traduire("WinEtatRenommerGroupesZem") + " " +
                                                   source + " " +
                                                   Traduire("WinEtatCorrespondant")));
  CheckOptionAffecterEleves = new QCheckBox(Panneaux->PanelBoutons);
  CheckOptionAffecterEleves->setObjectName(QStringLiteral("CheckOptionAffecterEleves"));
  CheckOptionAffecterEleves->setText(
      VersQString(Traduire("FicListeGEPGroupeAffectationAutomatiqueEleve")));
  BtnCorrespondance = Panneaux->Bouton("BtnCorrespondance");
  BtnCorrespondance->setText(
      VersQString(Traduire("FicGEPMettreCorrespondanceAvecGroupe") + " " + source));
  BtnCorrespondanceAuto = Panneaux->Bouton("BtnCorrespondanceAuto");
  BtnCorrespondanceAuto->setText(
      VersQString(Traduire("FicListeGEPGroupeCorrespondancesAutomatiques")));
  BtnAffecterEleves = Panneaux->Bouton("BtnAffecterEleves");
  BtnAffecterEleves->setText(
      VersQString(Traduire("FicListeGepGroupeAffecterEleves") + " " + source));
  // Disabled until the first ListeGEPGroupesSurAfficherInfos, which decides from the consultation
  // state and the presence of students.
  BtnAffecterEleves->setEnabled(false);
  connect(BtnCorrespondance, &QPushButton::clicked, this, [this] { BtnCorrespondanceClick(); });
  connect(BtnCorrespondanceAuto, &QPushButton::clicked, this,
          [this] { BtnCorrespondanceAutoClick(); });
  connect(BtnAffecterEleves, &QPushButton::clicked, this, [this] { BtnAffecterElevesClick(); });
  // The choice goes straight to WinGEP, so it holds for later imports of links and for a form
  // created afterwards.
  connect(CheckOptionNommerGroupesZem, &QCheckBox::toggled, this,
          [](bool coche) { WinGEP::OptionNommerGroupes = coche; });
  connect(CheckOptionAffecterEleves, &QCheckBox::toggled, this,
          [](bool coche) { WinGEP::OptionAffecterEleves = coche; });
  Panneaux->ApresChangementEtablissement = [this] { Actualiser(1); };
  TitreCourt = TitreLong = Traduire("FicGepTitreListeGroupes");
}

// A form destroyed while shown does not pass through Masquer; the flag must fall here too, or
// other lists of groups would keep the shading.
TFicheListeGEPGroupes::~TFicheListeGEPGroupes() { ListeGroupes::CorrespondanceGEPAffichee = false; }

TXeSkinListe* TFicheListeGEPGroupes::RecupereListe() { return Panneaux->Liste; }

// The order matters: Construire reads the sort column from the list, so the columns must exist,
// and it uses the current GEP establishment, so the establishments are filled before it.
void TFicheListeGEPGroupes::Afficher(QWidget* parent, std::uint16_t) {
  Panneaux->PanelFenetre->hide();
  // The groups' names are shaded while their GEP groups are shown.
  ListeGroupes::CorrespondanceGEPAffichee = true;
  Panneaux->PanelTitre->SetCaption(
      Traduction::TraduireFormat("WinArborescenceListeGEPSCONET", SourceGroupes()));
  Panneaux->Liste->SetEditable(WinAffichage::GroupeDeTravailCourant == NumeroGroupe::GEP);
  DefinirColonnes();
  // Qt hides a widget when its parent changes, hence the explicit show() further down.
  Panneaux->PanelFenetre->setParent(parent ? parent : this);
  Panneaux->RemplirEtablissements();
  Construire();
  Panneaux->Liste->show();
  Panneaux->PanelFenetre->show();
  AppliquerSelection(WinAffichage::InfosListe(GenreListeGroupes).Selection);
  ListeGEPGroupesSurAfficherInfos();
}

// Starts from an empty set of columns, so it can be repeated. The handlers capture this and stay
// on the list that Panneaux holds, so they do not outlive the form's own data.
void TFicheListeGEPGroupes::DefinirColonnes() {
  TXeSkinListe& l = *Panneaux->Liste;
  l.SupprimerColonnes();
  TPanneauxCorrespondanceGEP::PreparerListe(l);
  const bool consultation = WinFichier::EnConsultation();
  const std::string source = SourceGroupes();
  l.AjouterColonne(
      "ColGroupeNom", LargeursNomGroupe[0],
      [](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(
            li, r,
            Traduire(ligne == 0 ? "FicGepTitreListeGroupesZem" : "FicGepTitreListeNomRessource"));
      },
      nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - li.FixedRows() + 1;
        const LG::TLigne* row = LigneDe(rang);
        if (!row) return;
        const LG::TValeurColonne v = LG::ValeurColonne(*row, LG::ColNom);
        TCanevas& c = li.Canvas();
        // A selected row keeps the selection's colour; the secondary one marks only unselected
        // rows that are read-only or inactive.
        if (!li.EstSelectionnee(rang) && (v.LectureSeule || !row->Actif))
          c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
        // Bold for a group (Genre 0) and for a Genre 1 row whose class has several parts:
        // PartiesDeLaClasse 2 is bold, 1 is plain. Italic is set on Genre 2 alone, and both are
        // set at each cell because the canvas is shared between rows.
        c.Police.setBold(row->Genre == 0 || (row->Genre == 1 && row->PartiesDeLaClasse > 1));
        c.Police.setItalic(row->Genre == 2);
        c.EcrireTexteCellule(r, 3, 2, v.Texte, DT_LEFT);
      },
      nullptr, {});
  l.AjouterColonne("ColGroupesSeparateur", 1, nullptr, nullptr,
                   [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
                     li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
                     li.Canvas().RemplirRect(r);
                   },
                   nullptr, {});
  // No procedure in consultation, hence no editing; otherwise the edit opens the choice of a GEP
  // group.
  const TProcEditionColonne edition =
      consultation ? TProcEditionColonne()
                   : TProcEditionColonne([this](TZemCustomList&, int, int, bool& continuer,
                                                TypeToucheDeValidation&) {
                       const std::uint32_t g = GroupeSelectionne();
                       // The answer for every early exit: no group selected, or a group that can
                       // no longer be reached.
                       continuer = false;
                       if (g == 0) return;
                       // Noted before the choice, after which the old state would be lost.
                       const bool sans = GEPDuGroupe(g) == 0;
                       Publier();
                       // Comes after Publier, which moves the current group itself; the choice
                       // works on the current group.
                       if (!WinGroupe::Unite().AllerA(g)) return;
                       const bool choisi = WinGEP::ChoisirCorrespondanceGroupe(
                           WinGroupeDeTravailGEP::EtablissementCourantGEP());
                       // True only for a first link: a group going from 0 to a GEP group goes on,
                       // one whose link is merely changed stops.
                       continuer = sans && choisi;
                       ListeGEPGroupesSurAfficherInfos();
                     });
  // The GEP cell: black on white whatever the row, bold on a group's row.
  l.AjouterColonne(
      "ColGroupeNomGroupeGEP", LargeursGroupeGEP[0],
      [source](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(li, r,
                     ligne == 0 ? Traduire("FicGepTitreListeGroupes") + " " + source
                                : Traduire("FicGepTitreListeNomRessource"));
      },
      nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        const LG::TLigne* row = LigneDe(ligne - li.FixedRows() + 1);
        if (!row) return;
        TCanevas& c = li.Canvas();
        c.CouleurPinceau = clWhite;
        c.CouleurPolice = clBlack;
        c.Police.setBold(row->Genre == 0);
        c.EcrireTexteCellule(r, 3, 1, LG::ValeurColonne(*row, LG::ColNomGroupeGEP).Texte,
                             DT_LEFT | DT_VCENTER);
      },
      edition, {});
  l.SetNombreTris(1);
  BrancherListe(l, GenreColonnesGroupes());
  // The default widths of every display size, written into the column table.
  const TLargeurs largeurs[] = {LargeursNomGroupe, LargeursSeparateurGroupes, LargeursGroupeGEP};
  // One table for each column, in the order in which they were added.
  RedefinirTaillesColonnes(l, GenreColonnesGroupes(), largeurs);
  l.SurRequeteModification = [](TZemCustomList&, TListCoord) {
    return !WinFichier::EnConsultation();
  };
  l.SurSelection = [this](TZemCustomList&) {
    Publier();
    ListeGEPGroupesSurAfficherInfos();
  };
  l.SurAfficherInfos = [this](TZemCustomList&) { ListeGEPGroupesSurAfficherInfos(); };
  l.SurTrierColonnes = [this](TXeSkinListe& li, int) {
    // A click on the separator changes no order: the sort mark returns to the kept column.
    if (li.GetColonneTri(1) == "ColGroupesSeparateur") {
      li.SetColonneTri(1, ColonneTriGardeeGroupes(li));
      return;
    }
    const std::uint8_t indice = WinColon::IndiceColonneGroupe(li.GetColonneTri(1));
    // An index out of the columns' range is ignored, leaving the stored settings untouched.
    if (indice < 1 || indice >= LG::NombreColonnes) return;
    // A column chosen on the list is the first variant's.
    WinTri::Etat().VarianteGroupes = 0;
    WinTri::Etat().Reglages.Groupes[0] = indice;
    // The setting is stored before the sort, so that a later Construire finds the same column.
    GarderSelection(GenreListeGroupes, [this, indice] { TrierSelonColonne(indice); });
  };
  l.SetColonneTri(1, ColonneTriGardeeGroupes(l));
}

void TFicheListeGEPGroupes::Construire() {
  // The groups' rows are built while the establishment shown is the current
  // one.
  TGardePosition garde(WinEtablissement::Unite());
  // Read once, for both the current position and the context, so that the two name the same
  // establishment.
  const std::uint32_t etablissement = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  if (etablissement) WinEtablissement::Unite().AllerA(etablissement);
  ListeGroupes::TContexte contexte;
  contexte.PreferenceComposantes = FicListeGroupe::ComposantesDeployees;
  contexte.Etablissement = etablissement;
  // A kept column that is out of range falls back on the name: an index of 0 sorts by ColNom.
  const std::uint8_t tri = WinColon::IndiceColonneGroupe(ColonneTriGardeeGroupes(*Panneaux->Liste));
  lignes_.Construire(
      tri >= 1 && tri < LG::NombreColonnes ? tri : std::uint8_t{LG::ColNom},
      ListeGroupes::Extraits | ListeGroupes::ComposantesSelonPreference | ListeGroupes::ClesAJour,
      contexte);
  // The list is filled from lignes_, so this must follow their construction.
  RemplirControle();
}

// Sets the default widths of the size first, then lets AppliquerTaillesColonnes work on them, and
// places the buttons last, once the panel has its geometry.
void TFicheListeGEPGroupes::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  TXeSkinListe& l = *Panneaux->Liste;
  // The tables stop at index 9; a larger size uses that entry.
  const std::size_t i = std::min<std::size_t>(taille.IndiceTaille, 9);
  l.SetLargeurColonneParNom("ColGroupeNom", LargeursNomGroupe[i]);
  l.SetLargeurColonneParNom("ColGroupesSeparateur", 1);
  l.SetLargeurColonneParNom("ColGroupeNomGroupeGEP", LargeursGroupeGEP[i]);
  AppliquerTaillesColonnes(l, GenreColonnesGroupes(), nullptr, taille, rect);
  Panneaux->PanelFenetre->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  l.show();
  DisposerBoutons();
}

void TFicheListeGEPGroupes::DisposerBoutons() {
  // From the top down: the two options, the link, the automatic links, the
  // students' assignment; the hidden ones take no height.
  std::vector<QWidget*> bas;
  // Listed from the bottom up. isHidden() is used because isVisible() would also be false for a
  // control whose panel is not shown yet.
  for (QWidget* w :
       std::initializer_list<QWidget*>{BtnAffecterEleves, BtnCorrespondanceAuto, BtnCorrespondance,
                                       CheckOptionAffecterEleves, CheckOptionNommerGroupesZem})
    if (!w->isHidden()) bas.push_back(w);
  // Five controls take 5 x 25 = 125 of height; without the two students' commands, 3 x 25 = 75.
  Panneaux->Disposer(MargeGroupes, HauteurLigneBoutons * static_cast<int>(bas.size()), bas);
}

// The rows are rebuilt inside GarderSelection, which carries the selection over. Mode 0 skips the
// publication, for callers that do not need it.
void TFicheListeGEPGroupes::Actualiser(std::uint8_t mode) {
  GarderSelection(GenreListeGroupes, [this] { Construire(); });
  Panneaux->Liste->Invalider();
  if (mode) Publier();
  ListeGEPGroupesSurAfficherInfos();
}

void TFicheListeGEPGroupes::Masquer() {
  // Another list may be on display by now; its state and the shading flag are then left alone.
  if (WinAffichage::GenreListeCourante() != GenreListeGroupes) return;
  ListeGroupes::CorrespondanceGEPAffichee = false;
  Panneaux->PanelFenetre->hide();
  // Taken back from the host widget, whose destruction would otherwise delete the panel.
  Panneaux->PanelFenetre->setParent(this);
}

// 0 when nothing is selected or when the first selected row is a component, so a component cannot
// be linked.
std::uint32_t TFicheListeGEPGroupes::GroupeSelectionne() const {
  const TXeSkinListe& l = *Panneaux->Liste;
  if (l.NombreLignesSelectionnees() == 0) return 0;
  const LG::TLigne* r = LigneDe(l.LigneSelectionnee(1));
  return r && r->Genre == 0 ? r->Groupe : 0;
}

void TFicheListeGEPGroupes::Publier() {
  PublierSelection(GenreListeGroupes, false, [](std::uint32_t identifiant) {
    // The low 16 bits hold the group, the high ones the component: 0x00030012 makes group 18
    // current, just as its own row 0x00000012 does.
    if (const std::uint32_t g = identifiant & 0xFFFF) WinGroupe::Unite().AllerA(g);
  });
}

// Called after each change of selection, link or rows; it reads the whole state again rather than
// relying on what changed.
void TFicheListeGEPGroupes::ListeGEPGroupesSurAfficherInfos() {
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  RecupereCompteurs(total, affiches, selectionnes);
  TPanneauxCorrespondanceGEP::LegendeExtraction(*Panneaux->Liste, affiches, total);
  const bool consultation = WinFichier::EnConsultation();
  {
    // Without the blocker, setChecked would emit toggled and run the handler that writes the
    // option.
    const QSignalBlocker bloque(CheckOptionNommerGroupesZem);
    CheckOptionNommerGroupesZem->setChecked(WinGEP::OptionNommerGroupes);
  }
  {
    const QSignalBlocker bloque(CheckOptionAffecterEleves);
    CheckOptionAffecterEleves->setChecked(WinGEP::OptionAffecterEleves);
  }
  // The students' commands only where GEP groups have students.
  const bool eleves = WinRelationGroupeEleveGEP::Unite().Handle() &&
                      WinRelationGroupeEleveGEP::Unite().Nombre() > 0;
  BtnAffecterEleves->setVisible(eleves);
  CheckOptionAffecterEleves->setVisible(eleves);
  BtnAffecterEleves->setEnabled(!consultation);
  // One row alone, and a group's row: two selected groups, or one component, leave the button
  // disabled.
  const bool actif = Panneaux->Liste->NombreLignesSelectionnees() == 1 &&
                     GroupeSelectionne() != 0 && !consultation;
  BtnCorrespondance->setEnabled(actif);
  if (actif) {
    // The test takes a list, so one is made for the single group; it must be initialised before
    // the insertion and released after the test.
    TListeNumeros groupes{};
    Traces::InitialiserListe(groupes);
    Traces::InsererTrie(GroupeSelectionne(), groupes);
    const bool lies = WinGEP::TousGroupesEnCorrespondance(groupes);
    Traces::LibererListe(groupes);
    BtnCorrespondance->setText(
        VersQString(Traduire(lies ? "FicListeGEPGroupeMettreAJourCorrespondance"
                                  : "FicGEPMettreCorrespondanceAvecGroupe") +
                    " " + SourceGroupes()));
  }
  // Done last, since the visibility set above decides how many lines the buttons take.
  DisposerBoutons();
}

// Repeats the button's conditions and makes the group current before the choice. The rows are
// rebuilt only if a choice was made.
void TFicheListeGEPGroupes::BtnCorrespondanceClick() {
  const std::uint32_t g = GroupeSelectionne();
  if (g == 0 || WinFichier::EnConsultation() || Panneaux->Liste->NombreLignesSelectionnees() != 1)
    return;
  Publier();
  if (!WinGroupe::Unite().AllerA(g)) return;
  if (WinGEP::ChoisirCorrespondanceGroupe(WinGroupeDeTravailGEP::EtablissementCourantGEP()))
    Actualiser(0);
}

void TFicheListeGEPGroupes::BtnCorrespondanceAutoClick() {
  if (WinFichier::EnConsultation()) return;
  // Works on the whole establishment shown, whatever the selection; the list is refreshed in all
  // cases.
  WinGEP::EtablirCorrespondancesAutomatiquesGroupes(
      WinGroupeDeTravailGEP::EtablissementCourantGEP());
  Actualiser(0);
}

void TFicheListeGEPGroupes::BtnAffecterElevesClick() {
  if (WinFichier::EnConsultation()) return;
  AffecterElevesGEP();
}

// Sorts the linked groups into three lists, asks which one to use, then assigns its students.
// Writing is expected to be allowed: the button's handler has tested the consultation before
// calling.
void TFicheListeGEPGroupes::AffecterElevesGEP() {
  // The groups with a GEP group: selected, extracted, all.
  std::array<TListeNumeros, 3> listes{};
  for (TListeNumeros& l : listes) Traces::InitialiserListe(l);
  const TListeNumeros& selection = WinAffichage::InfosListe(GenreListeGroupes).Selection;
  // These lists count from 1, so the last index is Nombre itself.
  for (std::uint32_t i = 1; i <= selection.Nombre; ++i) {
    const std::uint32_t identifiant = selection.Valeur(i);
    // A component row stands for no group of its own.
    if ((identifiant >> 16) != 0) continue;
    // Identifier 0x00000012 is kept as group 18 if it has a GEP group; 0x00030012 was skipped
    // above.
    if (GEPDuGroupe(identifiant & 0xFFFF) != 0)
      Traces::InsererTrie(identifiant & 0xFFFF, listes[0]);
  }
  for (const std::uint32_t numero : WinGroupe::Unite().NumerosDansLOrdre(WinGroupe::IndexNom)) {
    const TGroupe* g = WinGroupe::Unite().Vue().Si(numero);
    // Groups without a link have no students to receive from the import, and a number without a
    // record is passed over.
    if (!g || g->GroupeGEP == 0) continue;
    // An extracted group enters both lists, so the list of all is never smaller than the extracted
    // one.
    if (g->EstExtrait) Traces::InsererTrie(numero, listes[1]);
    Traces::InsererTrie(numero, listes[2]);
  }
  const std::string source = SourceGroupes();
  if (listes[0].Nombre == 0 && listes[1].Nombre == 0 && listes[2].Nombre == 0) {
    VclDialogue::AfficherMessage(
        true, Traduction::TraduireFormat("WinAffGepgroupeAucunGroupeEnCorrespondnace", source), "",
        gmMessage, BoutonsDeValeur(1u << mdbOk));
  } else {
    // The radio buttons are named "0", "1" and "2" after the index of their list, which is how the
    // answer is matched below.
    TXeConfirmationNCheckBox f(FenetreDeRattachement(), {XeBYes, XeBNo}, Habillage(1));
    f.SetMessageQuestion(Traduction::TraduireFormat("WinAffGepgroupeVoulezVousAffecter", source));
    const char* const titres[] = {"WinAffGEPGroupeSelection", "WinAffGEPGroupeExtraction",
                                  "WinAffGEPGroupeTous"};
    bool coche = false;
    for (int i = 0; i < 3; ++i) {
      // The first list that is not empty is checked in advance and empty ones are disabled: with 0
      // selected, 12 extracted and 40 in all, the first choice is greyed and the second checked.
      const bool actif = listes[static_cast<std::size_t>(i)].Nombre != 0;
      f.AjouterBoutonRadio(Traduire(titres[i]), 0, std::to_string(i), -1, actif && !coche);
      f.SetActif(std::to_string(i), actif);
      coche = coche || actif;
    }
    // Any answer other than Yes assigns nothing.
    if (f.Executer() == mrYes)
      for (int i = 0; i < 3; ++i)
        if (f.EstCochee(std::to_string(i))) {
          WinGEP::AffecterElevesGroupes(listes[static_cast<std::size_t>(i)]);
          break;
        }
  }
  // Reached from both branches, so the three lists are released whether or not the question was
  // asked.
  for (TListeNumeros& l : listes) Traces::LibererListe(l);
  Actualiser(0);
}

namespace FicListeGEPGroupe {

namespace {

// Students that could not join a part shared in a group: on the keyed
// dialog's first button (Oui), those groups alone extracted and shown with
// their students, for the user to put them in their parts by hand.
void ProposerExtractionGroupes(const TListeNumeros& groupesPartages) {
  // Without an application, or with one of another type, the pointer is null and the proposal is
  // dropped without a message.
  auto* a = TApplicationCorvane::Existe() ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance())
                                          : nullptr;
  if (!a || a->ConfirmerParCle("ConfirmationPbGepAffectationEleveGroupe") != 1) return;
  std::vector<std::uint32_t> groupes;
  for (std::uint32_t i = 1; i <= groupesPartages.Nombre; ++i) groupes.push_back(groupesPartages.Valeur(i));
  // The extraction comes before the display, which is to show those groups alone.
  WinAffGroupe::ExtraireGroupes(1, groupes);
  if (a->GroupesDeTravail()) a->AfficherAffichage("ZEM", "GROUPE", 1, "ELEVE");
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(TextesGroupes);
  // WinGEP calls the proposal through this pointer, so it need not know the screens.
  WinGEP::Services.ProposerExtractionGroupes = &ProposerExtractionGroupes;
  WinArborescenceZEM::EnregistrerFenetreListe(
      "GEP", "GROUPE", "LISTE",
      {"TFicheListeGEPGroupes", [] { return std::make_shared<TFicheListeGEPGroupes>(); }});
}

// Puts back what this module left in shared state: the shading flag, and the pointer, so that
// WinGEP no longer holds a function of this screen.
void Finaliser() {
  ListeGroupes::CorrespondanceGEPAffichee = false;
  WinGEP::Services.ProposerExtractionGroupes = nullptr;
}

}  // namespace FicListeGEPGroupe
}  // namespace zem
