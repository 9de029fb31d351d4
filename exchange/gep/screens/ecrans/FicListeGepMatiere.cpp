/*
 * Shows the subjects of the base beside the GEP subject linked to each, with buttons to link a
 * subject, add one or replace one. The rows come from the shared M::SourceMatieres, so a refresh
 * goes in a fixed order: source, row count, selection, then buttons. ListeGEPMatiereSurSelection
 * is where the paths meet: it stores the selection, moves WinMatiere to the subject and sets the
 * buttons. Retrier follows a successful link, addition or replacement, or a sort, and finds the
 * selected subject again. The sort column lives in FicListeMatiere, outside the form.
 */
#include "exchange/gep/screens/ecrans/FicListeGepMatiere.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinAffListeMatiereGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinMatiere.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DListeGepMatiere {

using Traduction::Traduire;
namespace M = WinAffMatiere;
namespace FLM = FicListeMatiere;

const Traduction::TTexte TextesListe[] = {
    {"FicGEPMettreCorrespondanceAvecMatiere", "Mettre en correspondance avec une matière"},
    {"FicListeGEPMatiereMettreAJourCorrespondance", "Modifier la correspondance avec une matière"},
    {"FicGEPAjouterUneMatiere", "Ajouter une matière"},
    {"FicGEPRemplacerParUneMatiere", "Remplacer par une matière"},
};

// The key of this list in WinAffichage, for its stored selection and for the tests on the current
// list; the column table has its own kind, given by GenreColonnesMatieres.
constexpr std::uint8_t GenreListe = 1;
// The kind of the subjects' lists in the column table.
std::uint8_t GenreColonnesMatieres() {
  return WinColon::GenreDuType(WinColon::TTypeListe::Matieres);
}
// The margin between the title, the list and the buttons.
constexpr int Marge = 6;
constexpr int HauteurBoutons = 85;

// The default widths of the columns for the ten display sizes.
constexpr TCustomFicheListe::TLargeurs LargeursCode{50, 50, 50, 60, 65, 70, 75, 75, 75, 75};
// Indexed like the code widths. At index 4 a code takes 65 and a label 217, so the five columns
// with the separator make 65 + 217 + 1 + 65 + 217 = 565.
constexpr TCustomFicheListe::TLargeurs LargeursLibelle{65,  75,  120, 170, 217,
                                                       264, 341, 341, 341, 341};
constexpr TCustomFicheListe::TLargeurs LargeursSeparateur{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Points to the widths instead of copying them: the base columns and the GEP columns share the
// same tables, so both sides stay equally wide.
struct TColonneGEP {
  const char* Nom;
  const TCustomFicheListe::TLargeurs* Largeurs;
};
// The order must be that of the AjouterColonne calls in DefinirColonnes: the hints use the column
// number minus 1 as index here, and the default widths are handed over in this order.
constexpr TColonneGEP Colonnes[] = {
    {"ColMatiereCodeGep", &LargeursCode},
    {"ColMatiereLibelleGep", &LargeursLibelle},
    {"ColMatiereSeparateur", &LargeursSeparateur},
    {"ColMatiereCodeMatiereGEP", &LargeursCode},
    {"ColMatiereLibelleMatiereGEP", &LargeursLibelle},
};

std::string Source() { return GEPStruc::NomSourceGEP(); }

// Turns a grid row, title rows included, into the source's number, which starts at 1: with two
// fixed rows, grid row 4 gives 4 - 2 + 1 = 3, the third subject. Row numbers from
// LigneSelectionnee are used without this conversion.
std::uint32_t MatiereDeLigne(TZemCustomList& l, int ligne) {
  return M::SourceMatieres().Numero(static_cast<std::uint32_t>(ligne - l.FixedRows() + 1));
}

// The first selected subject; 0 when none.
std::uint32_t PremiereMatiere(const TXeSkinListe& l) {
  return l.NombreLignesSelectionnees() > 0
             ? M::SourceMatieres().Numero(static_cast<std::uint32_t>(l.LigneSelectionnee(1)))
             : 0;
}

bool ColonneGEP(const std::string& nom) {
  return nom == "ColMatiereCodeMatiereGEP" || nom == "ColMatiereLibelleMatiereGEP";
}

TFicheListeGepMatiere* InstanceListe = nullptr;

}  // namespace DListeGepMatiere

using namespace DListeGepMatiere;

// Gives null when there is no application, no set of work groups, or no group named GEP of the
// expected type, so a caller has to test the result.
TGroupeDeTravailGEP* TFicheListeGepMatiere::GroupeGEP() {
  const TApplicationZem* a = TApplicationZem::Instance();
  TGroupesDeTravailZEM* g = a ? a->GroupesDeTravail() : nullptr;
  return g ? dynamic_cast<TGroupeDeTravailGEP*>(g->GroupeDeTravailParNom("GEP")) : nullptr;
}

// ListeGEPMatiere is read out of Panneaux, and C++ initialises members in the order of their
// declaration, so Panneaux must be declared before it in the class.
TFicheListeGepMatiere::TFicheListeGepMatiere(QWidget* parent)
    : TCustomFicheListeMatieres(parent),
      Panneaux(std::make_unique<TPanneauxCorrespondanceGEP>(*this, "ListeGEPMatiere")),
      ListeGEPMatiere(Panneaux->Liste) {
  setObjectName(QStringLiteral("FicheListeGepMatiere"));
  BtnCorrespondance = Panneaux->Bouton("BtnCorrespondance");
  BtnAjouter = Panneaux->Bouton("BtnAjouter");
  BtnRemplacer = Panneaux->Bouton("BtnRemplacer");
  BtnAjouter->setProperty("Tag", 1);
  connect(BtnCorrespondance, &QPushButton::clicked, this, [this] { BtnCorrespondanceClick(); });
  connect(BtnAjouter, &QPushButton::clicked, this, [this] { BtnAjouterouRemplacerClick(true); });
  connect(BtnRemplacer, &QPushButton::clicked, this, [this] { BtnAjouterouRemplacerClick(false); });
  // The links shown belong to one establishment, so the list is refreshed when another is chosen.
  Panneaux->ApresChangementEtablissement = [this] { Actualiser(1); };
  TitreCourt = TitreLong = Traduire("FicGepTitreListeMatieres");
  InstanceListe = this;
}

TFicheListeGepMatiere::~TFicheListeGepMatiere() {
  if (InstanceListe == this) InstanceListe = nullptr;
}

void TFicheListeGepMatiere::Afficher(QWidget* parent, std::uint16_t) {
  WinAffichage::TypeListeAffichee = 0;
  Panneaux->PanelFenetre->hide();
  Panneaux->PanelTitre->SetCaption(
      Traduction::TraduireFormat("WinArborescenceListeGEPSCONET", Source()));
  ListeGEPMatiere->SetEditable(WinAffichage::GroupeDeTravailCourant == NumeroGroupe::GEP);
  DefinirColonnes();
  Panneaux->PanelFenetre->setParent(parent ? parent : this);
  Panneaux->RemplirEtablissements();
  ListeGEPMatiere->show();
  Panneaux->PanelFenetre->show();
  // This must come before ListeGEPMatiereSurSelection, which empties the stored selection and
  // fills it again from the list; the other way round, the selection to restore would be lost.
  AppliquerSelection(WinAffichage::InfosListe(GenreListe).Selection);
  ListeGEPMatiereSurSelection();
}

// Rebuilds the columns from nothing, so it can run at each showing. Only the two GEP columns can
// receive an edition procedure; the subject's own code and label get none.
void TFicheListeGepMatiere::DefinirColonnes() {
  TXeSkinListe& l = *ListeGEPMatiere;
  l.SupprimerColonnes();
  TPanneauxCorrespondanceGEP::PreparerListe(l);
  const bool consultation = WinFichier::EnConsultation();
  using E = TProcEditionColonne;
  // An empty procedure in consultation leaves the GEP cells without an editor; the mode is the one
  // in force when the columns are built.
  const E gep = consultation ? E() : E(&FLM::EditerMatiereGEP);
  const int taille = 0;
  l.AjouterColonne("ColMatiereCodeGep", LargeursCode[taille], &FLM::DessinerTitreCodeGEP, nullptr,
                   &FLM::DessinerCodeMatiereListeGEP, nullptr, {});
  l.AjouterColonne("ColMatiereLibelleGep", LargeursLibelle[taille], &FLM::DessinerTitreLibelleGEP,
                   nullptr, &FLM::DessinerLibelleMatiereListeGEP, nullptr, {});
  l.AjouterColonne("ColMatiereSeparateur", 1, nullptr, nullptr,
                   [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
                     li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
                     li.Canvas().RemplirRect(r);
                   },
                   nullptr, {});
  l.AjouterColonne("ColMatiereCodeMatiereGEP", LargeursCode[taille], &FLM::DessinerTitreCodeGEP,
                   nullptr, &FLM::DessinerCodeMatiereGEP, gep, {});
  l.AjouterColonne("ColMatiereLibelleMatiereGEP", LargeursLibelle[taille],
                   &FLM::DessinerTitreLibelleGEP, nullptr, &FLM::DessinerLibelleMatiereGEP, gep,
                   {});
  l.SetNombreTris(1);
  BrancherListe(l, GenreColonnesMatieres());
  // The default widths of every display size, written into the column table.
  std::vector<TLargeurs> largeurs;
  for (const TColonneGEP& c : Colonnes) largeurs.push_back(*c.Largeurs);
  RedefinirTaillesColonnes(l, GenreColonnesMatieres(), largeurs);
  LegendeExtraction();
  l.ShowHint = true;
  l.SurAccederHint = [](TXeSkinListe&, int colonne, int ligne) -> std::string {
    // Title rows have no hint. Below them the row number serves directly as the source's number,
    // without the conversion of MatiereDeLigne.
    if (ligne <= 0) return {};
    const std::uint32_t m = M::SourceMatieres().Numero(static_cast<std::uint32_t>(ligne));
    // The column number starts at 1 and is checked before it is used as an index: column 2 reads
    // entry 1, the subject's label. Only the two label columns give a hint.
    const std::string nom = colonne >= 1 && colonne <= 5 ? Colonnes[colonne - 1].Nom : "";
    if (nom == "ColMatiereLibelleGep") return std::string(WinMatiere::LibelleMatiere(m));
    if (nom == "ColMatiereLibelleMatiereGEP") {
      const std::uint32_t g = FLM::MatiereGEPDeLaMatiere(m);
      return g ? WinAffListeMatiereGEP::LibelleMatiereGEP(g) : std::string();
    }
    return {};
  };
  l.SurRequeteModification = [](TZemCustomList&, TListCoord) {
    return !WinFichier::EnConsultation();
  };
  l.SurParseur = [](TZemCustomList&, const std::string& texte) {
    return static_cast<int>(M::ChercherMatiereSaisie(texte));
  };
  l.SurSelection = [this](TZemCustomList&) { ListeGEPMatiereSurSelection(); };
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { ListeGEPMatiereSurTrierColonnes(); };
  l.SurContinuerEdition = [](TZemCustomList& li, TListCoord cellule, TypeToucheDeValidation touche,
                             TListCoord& suivant) {
    auto* sl = TXeSkinListe::SkinListeDe(&li);
    // Cells count columns from 0 and the names from 1, hence the added 1.
    const std::string nom = sl ? sl->NomColonneAffichee(cellule.X + 1) : std::string();
    if (!ColonneGEP(nom)) {
      vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
      return;
    }
    // Down the column, to the next subject still without its GEP subject.
    int r = cellule.Y + 1;
    for (; r < li.RowCount(); ++r)
      if (FLM::MatiereGEPDeLaMatiere(MatiereDeLigne(li, r)) == 0) break;
    // The next cell is given as a step from the present one: from row 5, if rows 6 and 7 are
    // linked and row 8 is not, the step is 3 rows down in the same column.
    suivant = {0, r - cellule.Y};
  };
  // The sort kept for these lists when it is shown, else the first column.
  if (l.NumeroColonne(FLM::ColonneTriMatieresGEP) <= 0 ||
      FLM::ColonneTriMatieresGEP == "ColMatiereSeparateur")
    FLM::ColonneTriMatieresGEP = "ColMatiereCodeGep";
  l.SetColonneTri(1, FLM::ColonneTriMatieresGEP);
}

void TFicheListeGepMatiere::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  TXeSkinListe& l = *ListeGEPMatiere;
  // Sizes beyond the ten entries use the last one: an index of 11 becomes 9, with 75 for a code
  // and 341 for a label.
  const std::size_t i = std::min<std::size_t>(taille.IndiceTaille, 9);
  for (const TColonneGEP& c : Colonnes) l.SetLargeurColonneParNom(c.Nom, (*c.Largeurs)[i]);
  AppliquerTaillesColonnes(l, GenreColonnesMatieres(), nullptr, taille, rect);
  Panneaux->PanelFenetre->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  ListeGEPMatiere->show();
  // The buttons are placed last, once the panel has its new size.
  Disposer();
}

void TFicheListeGepMatiere::Disposer() {
  Panneaux->Disposer(Marge, HauteurBoutons, {BtnRemplacer, BtnAjouter, BtnCorrespondance});
}

// The source is refreshed before the list asks for its number of rows, and the selection is
// applied once those rows exist. The columns and their sort are left as they are.
void TFicheListeGepMatiere::Actualiser(std::uint8_t mode) {
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListe);
  M::ActualiserSourceMatieres();
  ListeGEPMatiere->InitialiserLignes(static_cast<int>(M::SourceMatieres().Nombre()), 2, 0);
  AppliquerSelection(infos.Selection);
  ListeGEPMatiere->Invalider();
  // The buttons follow the selection kept, asked or not.
  (void)mode;
  ListeGEPMatiereSurSelection();
}

void TFicheListeGepMatiere::Masquer() {
  // When a list of another kind is current, the panel stays where it is.
  if (WinAffichage::GenreListeCourante() != GenreListe) return;
  Panneaux->PanelFenetre->hide();
  // Back under the form, so that the display parent, if destroyed, does not delete the panel with
  // its own Qt children.
  Panneaux->PanelFenetre->setParent(this);
}

// Runs on each selection and at the end of Afficher, Actualiser and Retrier. Adding needs no
// selected subject, while linking and replacing do; consultation disables all three buttons.
void TFicheListeGepMatiere::ListeGEPMatiereSurSelection() {
  const std::uint32_t matiere = PremiereMatiere(*ListeGEPMatiere);
  const bool actif = matiere != 0 && !WinFichier::EnConsultation();
  BtnCorrespondance->setEnabled(actif);
  BtnRemplacer->setEnabled(actif);
  BtnAjouter->setEnabled(!WinFichier::EnConsultation());
  const bool liste = WinAffichage::GenreListeCourante() == GenreListe;
  BtnAjouter->setVisible(liste);
  BtnRemplacer->setVisible(liste);
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListe);
  // The stored selection is reduced to one subject at most: with three rows selected, only the
  // first is kept. With none it becomes empty, while WinMatiere and MatiereCourante stay on the
  // former subject.
  Traces::ViderListe(infos.Selection);
  if (matiere != 0) {
    Traces::InsererTrie(matiere, infos.Selection);
    WinMatiere::AllerALaMatiere(matiere);
    M::MatiereCourante = matiere;
  }
  const bool lie = matiere != 0 && FLM::MatiereGEPDeLaMatiere(matiere) != 0;
  BtnCorrespondance->setText(
      VersQString(Traduire(lie ? "FicListeGEPMatiereMettreAJourCorrespondance"
                               : "FicGEPMettreCorrespondanceAvecMatiere") +
                  " " + Source()));
  BtnAjouter->setText(VersQString(Traduire("FicGEPAjouterUneMatiere") + " " + Source()));
  BtnRemplacer->setText(VersQString(Traduire("FicGEPRemplacerParUneMatiere") + " " + Source()));
  // The visibility and the texts of the buttons have just been set, so they are laid out again.
  Disposer();
}

void TFicheListeGepMatiere::BtnCorrespondanceClick() {
  const std::uint32_t matiere = PremiereMatiere(*ListeGEPMatiere);
  // The choice is passed the establishment but not the subject, so WinMatiere must stand on it
  // first; if the move fails, nothing is opened. With several rows selected, the first is the one
  // linked.
  if (matiere == 0 || WinFichier::EnConsultation() || !WinMatiere::AllerALaMatiere(matiere)) return;
  if (WinGEP::ChoisirCorrespondanceMatiere(WinGroupeDeTravailGEP::EtablissementCourantGEP()))
    Retrier();
}

void TFicheListeGepMatiere::BtnAjouterouRemplacerClick(bool ajouter) {
  if (WinFichier::EnConsultation()) return;
  const std::uint32_t matiere = PremiereMatiere(*ListeGEPMatiere);
  // Replacing needs a subject to act on and WinMatiere placed on it; adding goes on with no row
  // selected.
  if (!ajouter && (matiere == 0 || !WinMatiere::AllerALaMatiere(matiere))) return;
  const std::uint32_t avant = WinMatiere::NombreDeMatieres();
  if (WinGEP::AjouterOuRemplacerParMatiereGEP(ajouter,
                                              WinGroupeDeTravailGEP::EtablissementCourantGEP()))
    Retrier();
  // Compared whatever the call returned: 40 subjects before and 41 after rewrite the caption, 40
  // and 40 leave it.
  if (WinMatiere::NombreDeMatieres() != avant) LegendeExtraction();
}

void TFicheListeGepMatiere::LegendeExtraction() {
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  RecupereCompteurs(total, affiches, selectionnes);
  TPanneauxCorrespondanceGEP::LegendeExtraction(*ListeGEPMatiere, affiches, total);
}

// Recomputes the order and reloads the rows while keeping the user on the same subject. The code
// and label are read before the refresh because the search afterwards compares texts, not numbers.
void TFicheListeGepMatiere::Retrier() {
  const std::uint32_t matiere = PremiereMatiere(*ListeGEPMatiere);
  std::string code, libelle;
  if (matiere != 0) {
    code = WinMatiere::CodeMatiere(matiere);
    libelle = WinMatiere::LibelleMatiere(matiere);
  }
  // The sort values come first, so that the refreshed source can follow the links as they now are.
  FLM::CalculerValeursTriMatieresGEP();
  M::ActualiserSourceMatieres();
  ListeGEPMatiere->InitialiserLignes(static_cast<int>(M::SourceMatieres().Nombre()), 2, 0);
  ListeGEPMatiere->ViderSelection();
  // The subject noted found again by its code and label.
  for (std::uint32_t r = 1; matiere != 0 && r <= M::SourceMatieres().Nombre(); ++r) {
    const std::uint32_t m = M::SourceMatieres().Numero(r);
    if (std::string(WinMatiere::CodeMatiere(m)) == code &&
        std::string(WinMatiere::LibelleMatiere(m)) == libelle) {
      // The search stops at the first match, so of two subjects with the same code and label the
      // upper one is selected. Without a match the selection stays empty, and the handler called
      // below empties the stored one too.
      ListeGEPMatiere->SelectionnerLigne(static_cast<int>(r));
      break;
    }
  }
  ListeGEPMatiere->Invalider();
  ListeGEPMatiereSurSelection();
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(0);
}

void TFicheListeGepMatiere::ListeGEPMatiereSurTrierColonnes() {
  const std::string colonne = ListeGEPMatiere->GetColonneTri(1);
  if (colonne == "ColMatiereSeparateur") {
    // The separator sorts by the subjects' labels.
    ListeGEPMatiere->SetColonneTri(1, "ColMatiereLibelleGep");
    return;
  }
  // An empty name is ignored. The column already in use still goes through Retrier, though there
  // is no new name to store.
  if (colonne.empty() || colonne == FLM::ColonneTriMatieresGEP) {
    if (!colonne.empty()) Retrier();
    return;
  }
  // Stored before Retrier, which is told no column and works from what FicListeMatiere holds.
  FLM::ColonneTriMatieresGEP = colonne;
  Retrier();
}

namespace FicListeGepMatiere {

void Initialiser() {
  Traduction::AjouterTextes(TextesListe);
  // FicListeMatiere gets the current GEP establishment through this pointer, so it has to be set
  // before the list is used.
  FLM::Services.EtablissementGEP = &WinGroupeDeTravailGEP::EtablissementCourantGEP;
  WinArborescenceZEM::EnregistrerFenetreListe(
      "GEP", "MAT", "LISTE",
      {"TFicheListeGepMatiere", [] { return std::make_shared<TFicheListeGepMatiere>(); }});
}

// Takes back the pointer set by Initialiser, so FicListeMatiere no longer refers to the work group
// after shutdown.
void Finaliser() { FLM::Services.EtablissementGEP = nullptr; }

}  // namespace FicListeGepMatiere
}  // namespace zem
