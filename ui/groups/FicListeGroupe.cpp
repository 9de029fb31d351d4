#include "ui/groups/FicListeGroupe.h"

#include <QApplication>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRessourceLibre.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/FicLstSelectionEleves.h"
#include "ui/lists/PanneauCoursEtEleves.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace FicListeGroupe {
namespace {

const Traduction::TTexte Textes[] = {
    {"FicListeGroupeTitre", "Groupes"},
    {"FicListeGroupeTitreLong", "Liste des groupes"},
    {"FicListeGroupeNouveauCourt", "Nouveau"},
    {"FicListeGroupeNouveauLong", "Créer un groupe"},
    {"FicListeGroupeHintPersonnaliserListe", "Personnaliser la liste des groupes"},
    {"FicListeGroupeHintNom", "Nom du groupe, ses classes et parties dessous"},
    {"FicListeGroupeHintEff", "Effectif du groupe"},
    {"FicListeGroupeNomDejaDansListe", "Ce nom est déjà dans la liste."},
    {"FicListeGroupeTitreDeployee", "Groupes et composantes"},
    {"FicListeGroupeTitreLongDeployee", "Liste des groupes et de leurs composantes"},
    {"FicListeGroupeAfficherEleves", "Liste des élèves"},
    {"FicListeGroupeMasquerComposantes", "Masquer les classes et parties des groupes"},
    {"FicListeGroupeAfficherComposantes", "Afficher les classes et parties des groupes"},
};

struct TColonne {
  std::uint8_t Indice;
  const char* Nom;
  const char* Bulle;
};
const TColonne Colonnes[] = {
    {ListeGroupes::ColonneNom, "ColGroupeNom", "FicListeGroupeHintNom"},
    {ListeGroupes::ColonneEffectif, "ColGroupeEff", "FicListeGroupeHintEff"},
};

std::uint8_t GenreColonnes() { return WinColon::GenreDuType(WinColon::TTypeListe::Groupes); }

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ComposantesDeployees = false;
  // The free-resource tests take a class alone while the classes list shows
  // its parts, a group alone while this list shows its components.
  WinRessourceLibre::Services.ListeDeployee = [](std::uint8_t genre) {
    return genre == 2 ? WinAffClasse::ListeDeployee : genre == 1 && ComposantesDeployees;
  };
  WinArborescenceZEM::EnregistrerFenetreListe(
      "ZEM", "GROUPE", "",
      {"TFicheListeGroupes", [] { return std::make_shared<TFicheListeGroupes>(); }});
  // Editer > "Supprimer le nom du groupe": the selected groups leave their
  // courses and are deleted.
  WinCommandesMenus::DefinirOperation("WinAffGroupe.SupprimerNomGroupe", [](std::int32_t) {
    if (!WinFichier::EnConsultation()) WinAffGroupe::SupprimerNomGroupe();
  });
}

void Finaliser() {
  ComposantesDeployees = false;
  WinRessourceLibre::Services.ListeDeployee = nullptr;
}

}  // namespace FicListeGroupe

namespace FLG = FicListeGroupe;

TFicheListeGroupes::TFicheListeGroupes(QWidget* parent) : TCustomFicheListe(parent) {
  setObjectName(QStringLiteral("FicheListeGroupes"));
  PanelFenetreGroupes = new QWidget(this);
  PanelFenetreGroupes->setObjectName(QStringLiteral("PanelFenetreGroupes"));
  PanelTitreGroupes = new TXeSkinPanelTitre(PanelFenetreGroupes);
  PanelTitreGroupes->setObjectName(QStringLiteral("PanelTitreGroupes"));
  PanelTitreGroupes->SetTypeTitre(TT_Principal);
  PanelTitreGroupes->SetBoutonFermer(false);
  PanelListeGroupes = new QWidget(PanelFenetreGroupes);
  PanelListeGroupes->setObjectName(QStringLiteral("PanelListeGroupes"));
  ListeGroupes = new TXeSkinListe(PanelListeGroupes);
  ListeGroupes->setObjectName(QStringLiteral("ListeGroupes"));
  ListeGroupes->SetXeSkinData(Habillage(1));
  TitreCourt = Traduction::Traduire("FicListeGroupeTitre");
  TitreLong = Traduction::Traduire("FicListeGroupeTitreLong");
  PreparerListeRessources(*ListeGroupes, Traduction::Traduire("FicListeGroupeNouveauCourt"),
                          Traduction::Traduire("FicListeGroupeNouveauLong"),
                          Traduction::Traduire("FicListeGroupeHintPersonnaliserListe"));
  ListeGroupes->SurSelection = [this](TZemCustomList&) {
    PublierSelectionGroupes(!ListeGroupes->ListeInterne()->EditionEnCours());
    // Deleting is offered while the first selected row is a group.
    const ListeGroupes::TLigne* r =
        ListeGroupes->NombreLignesSelectionnees() > 0 ? LigneDe(ListeGroupes->LigneSelectionnee(1)) : nullptr;
    TZemOptions o = ListeGroupes->GetZemOptions();
    o.Basculer(AvecSuppression, r && r->Genre == 0);
    ListeGroupes->SetZemOptions(o);
    PanelFenetreGroupesPreResize();
  };
  ListeGroupes->SetAvecBoutonDeploiement(true);
  ListeGroupes->OnBoutonDeploiementClick = [this](TXeSkinListe&) { ListeGroupesBoutonDeploiementClick(); };
  PanelCoursNonPlace = new TPanneauCoursEtEleves(PanelFenetreGroupes, 5, "FicListeGroupeAfficherEleves");
  PanelCoursNonPlace->SurDisposition = [this] { PanelFenetreGroupesPreResize(); };
  TabEleve = PanelCoursNonPlace->TabEleve;
  ListeGroupes->SurSuppression = [](TZemCustomList&) {
    if (!WinFichier::EnConsultation()) WinAffGroupe::SupprimerSelection();
  };
  ListeGroupes->SurTerminerEdition = [this](TZemCustomList&) {
    lignes_.OublierNouvellesLignes();
    RemplirControle();
  };
  ListeGroupes->SurTrierColonnes = [this](TXeSkinListe& l, int) {
    const std::string nom = l.GetColonneTri(1);
    colonneTri_ = nom == "ColGroupeEff" ? ListeGroupes::ColonneEffectif : ListeGroupes::ColonneNom;
    TListeNumeros selection{};
    Traces::InitialiserListe(selection);
    RecupereSelection(selection);
    lignes_.Trier(colonneTri_);
    RemplirControle();
    AppliquerSelection(selection);
    Traces::LibererListe(selection);
  };
  PanelFenetreGroupes->hide();
}

TFicheListeGroupes::~TFicheListeGroupes() = default;

const ListeGroupes::TLigne* TFicheListeGroupes::LigneDe(int ligne) const {
  return ligne >= 1 && static_cast<std::size_t>(ligne) <= lignes_.Lignes().size()
             ? &lignes_.Lignes()[static_cast<std::size_t>(ligne - 1)]
             : nullptr;
}

std::string TFicheListeGroupes::Texte(int rang, int colonne) const {
  const ListeGroupes::TLigne* r = LigneDe(rang);
  if (!r) return {};
  std::int32_t effectif = 0;
  std::string nom;
  if (r->Genre == 0) {
    TGroupe g{};
    WinGroupe::Unite().CopierArticle(r->Groupe, &g);
    nom = g.Nom.str();
    effectif = g.Effectif;
  } else if (r->Genre == 1) {
    nom = WinAffRessource::Indentation + std::string(WinClasse::Unite().Valeur(r->Classe, &TClasse::Nom));
    effectif = WinClasse::Unite().Valeur(r->Classe, &TClasse::Effectif);
  } else {
    nom = WinAffRessource::Indentation + WinPartieDeClasse::LibellePartieDeClasse(r->Partie, 2);
    effectif = WinPartieDeClasse::Unite().Valeur(r->Partie, &TPartieDeClasse::Effectif);
  }
  if (colonne == 1) return nom;
  return effectif == 0 ? "-" : std::to_string(effectif);
}

bool TFicheListeGroupes::CreerGroupe(const std::string& nom) {
  std::string n = nom;
  n.erase(0, n.find_first_not_of(' '));
  n.erase(n.find_last_not_of(' ') + 1);
  if (n.empty() || WinFichier::EnConsultation()) return false;
  if (!WinGroupe::CreerGroupe(n)) {
    QApplication::beep();
    VclDialogue::AfficherMessage(true, Traduction::Traduire("FicListeGroupeNomDejaDansListe"), {},
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, true);
  WinFichier::SignalerBaseModifiee();
  lignes_.AjouterGroupeNouveau(g);
  RemplirControle();
  return true;
}

void TFicheListeGroupes::Afficher(QWidget* parent, std::uint16_t options) {
  options_ = options;
  WinAffichage::TypeListeAffichee = 4;
  ListeGroupes->SetEditable(WinAffichage::GroupeDeTravailCourant != 4);
  DefinirColonnes();
  PanelFenetreGroupes->setParent(parent);
  PanelTitreGroupes->SetCaption(RecupereTitre(options));
  PanelFenetreGroupes->show();
  CoursNonPlacesVisibles = PanneauCoursNonPlaces::Demande(RecupereAffichage(), options);
  PanelCoursNonPlace->Montrer(CoursNonPlacesVisibles);
  MettreAJourBoutonComposantes();
  Actualiser(0);
}

void TFicheListeGroupes::MettreAJourBoutonComposantes() {
  const bool deployees = FLG::ComposantesDeployees;
  ListeGroupes->SetEstDeployee(deployees);
  ListeGroupes->SetBulleBoutonDeploiement(Traduction::Traduire(
      deployees ? "FicListeGroupeMasquerComposantes" : "FicListeGroupeAfficherComposantes"));
  TitreCourt = Traduction::Traduire(deployees ? "FicListeGroupeTitreDeployee" : "FicListeGroupeTitre");
  TitreLong = Traduction::Traduire(deployees ? "FicListeGroupeTitreLongDeployee"
                                             : "FicListeGroupeTitreLong");
  PanelTitreGroupes->SetCaption(RecupereTitre(options_));
}

void TFicheListeGroupes::ListeGroupesBoutonDeploiementClick() {
  FLG::ComposantesDeployees = !FLG::ComposantesDeployees;
  MettreAJourBoutonComposantes();
  Actualiser(0);
}

void TFicheListeGroupes::AffichageCoursNonPlaceOuEleveChange() {
  PanelCoursNonPlace->AffichageCoursNonPlaceOuEleveChange();
}

void TFicheListeGroupes::ActualiserListeEleves() { PanelCoursNonPlace->ActualiserListeEleves(); }

void TFicheListeGroupes::DefinirColonnes() {
  ListeGroupes->SupprimerColonnes();
  for (const FLG::TColonne& c : FLG::Colonnes) {
    const std::string nom = c.Nom;
    const int colonne = c.Indice;
    ListeGroupes->AjouterColonne(
        c.Nom, colonne == 1 ? 150 : 42,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          WinCustomFicheListe::DessinerTitreColonne(l, ligne, FLG::GenreColonnes(), nom, r);
        },
        nullptr,
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const int rang = ligne - l.FixedRows() + 1;
          const ListeGroupes::TLigne* row = LigneDe(rang);
          if (!row) return;
          TCanevas& canevas = l.Canvas();
          // A group in bold, its components in italics on the shaded colour.
          if (row->Genre != 0 && !l.EstSelectionnee(rang))
            canevas.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          canevas.Police.setBold(row->Genre == 0 && colonne == 1);
          canevas.Police.setItalic(row->Genre != 0);
          canevas.EcrireTexteCellule(r, 3, 2, Texte(rang, colonne), colonne == 1 ? DT_LEFT : DT_RIGHT);
        },
        colonne == 1
            ? TProcEditionColonne([this](TZemCustomList& l, int col, int ligne, bool& continuer,
                                         TypeToucheDeValidation& touche) {
                continuer = false;
                if (WinFichier::EnConsultation() || ligne != l.FixedRows() - 1) return;
                std::string texte;
                if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 16, true,
                                                      true, nullptr, touche, texte))
                  return;
                CreerGroupe(texte);
              })
            : TProcEditionColonne(),
        Traduction::Traduire(c.Bulle));
  }
  ListeGroupes->SetOrdreSaisie(1, 1);
  ListeGroupes->SetNombreTris(1);
  BrancherListe(*ListeGroupes, FLG::GenreColonnes());
  RestaurerColonnes();
}

void TFicheListeGroupes::RestaurerColonnes() {
  RestaurerColonnesDuGenre(*ListeGroupes, FLG::GenreColonnes(), "ColGroupeNom",
                           colonneTri_ == ListeGroupes::ColonneEffectif ? "ColGroupeEff"
                                                                        : "ColGroupeNom");
}

void TFicheListeGroupes::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeGroupes, FLG::GenreColonnes(), nullptr, taille, rect);
  PanelFenetreGroupes->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  PanelFenetreGroupesPreResize();
}

void TFicheListeGroupes::PanelFenetreGroupesPreResize() {
  DisposerPanneaux(*PanelFenetreGroupes, *PanelTitreGroupes, *PanelListeGroupes, *ListeGroupes, 5);
  // The folding tab: beside the zoom grid, the students' sheet when it may
  // be offered (enabled with a row selected) and the courses not placed with
  // one grid; beside the class absences grid, the students alone.
  PanelCoursNonPlace->DisposerSous(*PanelListeGroupes, *ListeGroupes,
                                   WinGrill::Affichages.GrilleZoomActive && CoursNonPlacesVisibles &&
                                       WinGrill::Affichages.IndiceZoom == 0,
                                   ListeGroupes->NombreLignesSelectionnees() > 0);
}

void TFicheListeGroupes::RemplirControle() {
  ListeGroupes->InitialiserLignes(static_cast<int>(lignes_.Lignes().size()), 2);
}

void TFicheListeGroupes::Actualiser(std::uint8_t) {
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  RecupereSelection(selection);
  // The extracted groups, their components beneath when the user shows
  // them; a group whose calendar lacks the period shown is inactive.
  ListeGroupes::TContexte contexte;
  contexte.PreferenceComposantes = FLG::ComposantesDeployees;
  contexte.Periode = WinDomaine::PeriodeSelectionnee;
  lignes_.Construire(colonneTri_,
                     ListeGroupes::Extraits | ListeGroupes::ComposantesSelonPreference |
                         ListeGroupes::InactifsHorsPeriode | ListeGroupes::ClesAJour,
                     contexte);
  RemplirControle();
  AppliquerSelection(selection.Nombre != 0 ? selection : WinAffichage::InfosListe(5).Selection);
  Traces::LibererListe(selection);
  PublierSelectionGroupes(false);
  PanelFenetreGroupesPreResize();
}

void TFicheListeGroupes::Masquer() {
  if (WinAffichage::GenreListeCourante() != 5) return;
  PanelCoursNonPlace->Cacher();
  PanelFenetreGroupes->hide();
  PanelFenetreGroupes->setParent(this);
}

void TFicheListeGroupes::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  const int n = ListeGroupes->NombreLignesSelectionnees();
  for (int i = 1; i <= n; ++i)
    if (const ListeGroupes::TLigne* r = LigneDe(ListeGroupes->LigneSelectionnee(i)))
      Traces::InsererTrie(r->Identifiant, liste);
}

void TFicheListeGroupes::AppliquerSelection(const TListeNumeros& liste) {
  ListeGroupes->ViderSelection();
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
    if (const std::uint32_t rang = lignes_.RangDe(liste.Valeur(i)))
      ListeGroupes->SelectionnerLigne(static_cast<int>(rang));
  ListeGroupes->Invalider();
}

bool TFicheListeGroupes::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                           std::uint32_t& genre, std::uint32_t& numeroElement,
                                           std::uint32_t& genreElement) {
  const std::uint32_t groupe = element & 0xFFFF;
  if (!WinGroupe::Unite().Existe(groupe)) {
    numero = genre = numeroElement = genreElement = 0;
    return false;
  }
  numero = numeroElement = groupe;
  genre = genreElement = 1;
  // A component row's own element is its class or part.
  if (element > 0xFFFF)
    if (const std::uint32_t rang = lignes_.RangDe(element))
      if (const ListeGroupes::TLigne* r = LigneDe(static_cast<int>(rang)); r && r->Genre != 0) {
        numeroElement = r->Genre == 1 ? r->Classe : r->Partie;
        genreElement = r->Genre == 1 ? 2 : 3;
      }
  WinGroupe::Unite().AllerA(groupe);
  return true;
}

void TFicheListeGroupes::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                           std::int32_t& selectionnes) {
  total = static_cast<std::int32_t>(ListeGroupes::TListe::NombreDeGroupes());
  affiches = static_cast<std::int32_t>(lignes_.GroupesAffiches());
  selectionnes = ListeGroupes->NombreLignesSelectionnees();
}

std::int32_t TFicheListeGroupes::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  for (const ListeGroupes::TLigne& l : lignes_.Lignes())
    if (l.Genre == 0) tableau.Ajouter(l.Groupe);
  return tableau.NombreElements();
}

std::int32_t TFicheListeGroupes::RemplirAvecToutParNom(TArrayOfCardinal& tableau) {
  std::vector<std::uint32_t> v;
  for (const ListeGroupes::TLigne& l : lignes_.Lignes())
    if (l.Genre == 0) v.push_back(l.Groupe);
  std::sort(v.begin(), v.end(), [](std::uint32_t a, std::uint32_t b) {
    return WinRessource::RangRessource(TGenreRessource::Groupe, a) <
           WinRessource::RangRessource(TGenreRessource::Groupe, b);
  });
  tableau.Vider();
  for (const std::uint32_t g : v) tableau.Ajouter(g);
  return tableau.NombreElements();
}

void TFicheListeGroupes::PublierSelectionGroupes(bool actualiser) {
  if (publication_) return;
  publication_ = true;
  TypeInfosListe& infos = WinAffichage::InfosListe(5);
  RecupereSelection(infos.Selection);
  if (infos.Selection.Nombre != 0) {
    WinAffichage::GenreRessourceCourante = 1;
    WinAffichage::NumeroRessourceCourante = infos.Selection.Valeur(1) & 0xFFFF;
    WinAffichage::RessourceCouranteMultiple = false;
  }
  if (actualiser) WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  PanelCoursNonPlace->Suivre(OctetDe(TGenreRessource::Groupe),
                             infos.Selection.Nombre != 0 ? infos.Selection.Valeur(1) & 0xFFFF : 0,
                             ListeGroupes->NombreLignesSelectionnees() > 1);
  // The students' list follows the rows selected.
  if (TFicheListeElevesSelection* eleves = FicLstSelectionEleves::ListeIntegree()) eleves->Actualiser(1);
  publication_ = false;
}

}  // namespace zem
