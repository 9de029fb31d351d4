/*
 * Links classes and parts to groups in two views, chosen by vue_ when the form is made. View 3
 * starts from the classes list: ActualiserVue3 gathers the groups of the selection, ChoisirGroupes
 * notes those picked and RemplirParties lists their components. View 5 starts from the groups
 * list: ActualiserVue5 lists one group's components, which can be added, removed or opened on
 * their students. The lists draw their text on demand from the vectors kept here, by a rank
 * starting at 1, so a vector and its list's row count must change together. Disposer then places
 * whatever is on show.
 */
#include "ui/groups/FicAffGroupe.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationGroupeMatiere.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/controls/ChaineQt.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/groups/FicAffEleves.h"
#include "ui/courses/WinGroup.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace GE = WinAffGroupeEtComposante;
namespace GC = WinRelationGroupeComposante;
using DessinsContraintes::Consultation;
using DessinsContraintes::Ecrire;

// Initialiser registers these texts; the builders and drawing functions look them up by key.
const Traduction::TTexte TextesAffGroupe[] = {
    {"FicAffGroupeEtComposanteMessageGroupeParties",
     "Sélectionnez une classe ou une partie dans la liste des classes."},
    {"FicAffGroupeEtComposanteMessagePartiesDeGroupe",
     "Sélectionnez un groupe dans la liste des groupes."},
    {"FicAffGroupeEtComposanteLesGroupes", "Groupes"},
    {"FicAffGroupeEtComposanteLesGroupesDeLaSelection", "Groupes de la sélection"},
    {"FicAffGroupeEtComposantePartiesVS", "Composantes des groupes sélectionnés"},
    {"FicAffGroupeEtComposanteTitreComposantes", "Composantes"},
    {"FicAffGroupeEtComposanteAjouterCourt", "Ajouter"},
    {"FicAffGroupeEtComposanteAjouterLong", "Ajouter des classes ou des parties"},
    {"FicAffGroupeEtComposanteNom", "Nom"},
    {"FicAffGroupeEtComposanteCode", "Code"},
    {"FicAffGroupeEtComposanteLibelle", "Matière"},
    {"FicAffGroupeEtComposanteClasse", "Classe"},
    {"FicAffGroupeEtComposantePartition", "Partition"},
    {"FicAffGroupeEtComposantePartie", "Partie"},
    {"FicAffGroupeEtComposanteEff", "Eff."},
    {"FicAffGroupeEtComposanteHintNomGroupe", "Le nom du groupe"},
    {"FicAffGroupeEtComposanteHintIDMatiereGroupe", "Le code de la matière du groupe"},
    {"FicAffGroupeEtComposanteHintMatiereGroupe", "La matière du groupe"},
    {"FicAffGroupeEtComposanteHintEffPartie", "L'effectif de la classe ou de la partie"},
    {"FicAffGroupeEtComposanteHintEffPartieDeGroupe", "L'effectif de la classe ou de la partie"},
    {"FicAffGroupeEtComposanteIdentifierGroupesSelec", "Identifier les deux groupes sélectionnés"},
};

// Heights and gap in pixels, used by Disposer.
constexpr int HauteurTitreGroupe = 20, MargeGroupe = 6, HauteurBoutonIdentifier = 33;

TXeSkinPanelTitre* TitreGroupe(QWidget* parent, const char* nom) {
  auto* t = new TXeSkinPanelTitre(parent);
  t->setObjectName(QLatin1String(nom));
  t->SetTypeTitre(TT_Principal);
  t->SetBoutonFermer(false);
  return t;
}

// Fixed rows come before the data: the titles in row 0 and, with creation outside consultation,
// the creation row in row 1. The drawing functions subtract FixedRows() to get a rank, so with 2
// fixed rows, row 2 is rank 1. The number is settled when the list is built.
TXeSkinListe* ListeGroupe(QWidget* parent, const char* nom, bool multi, bool creation) {
  DessinsContraintes::TListe d;
  d.Nom = nom;
  d.MultiSelection = multi;
  d.Creation = creation;
  if (creation) {
    d.CreationCourt = Traduire("FicAffGroupeEtComposanteAjouterCourt");
    d.CreationLong = Traduire("FicAffGroupeEtComposanteAjouterLong");
  }
  d.LignesFixes = creation && !Consultation() ? 2 : 1;
  return DessinsContraintes::CreerListe(parent, d);
}

// The returned function keeps the pointer, not the text, so cle must outlive the list; the callers
// pass string literals. The translation is looked up at each drawing.
TProcDessinColonne TitreColonne(const char* cle, std::uint32_t format) {
  return [cle, format](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
    Ecrire(li, r, Traduire(cle), format, true);
  };
}

// Genre 2 reads the class, any other value the part. A headcount of 0 is shown as a dash.
std::string Effectif(std::uint8_t genre, std::uint32_t n) {
  const std::int32_t e = genre == 2 ? WinClasse::Unite().Valeur(n, &TClasse::Effectif)
                                    : WinPartieDeClasse::Unite().Valeur(n, &TPartieDeClasse::Effectif);
  return e == 0 ? "-" : std::to_string(e);
}

// The groups holding a class (or one of its parts) or a part, ascending.
std::vector<std::uint32_t> GroupesDe(std::uint8_t genre, std::uint32_t n) {
  // Each walk sets the current record of the groups store, which ajouter reads; returning false
  // lets the walk go on.
  std::vector<std::uint32_t> g;
  const auto ajouter = [&g] {
    g.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  };
  GC::ParcourirGroupesDeLaComposante(genre, n, ajouter);
  // A group may hold the class through one of its parts only, so the parts are walked too.
  if (genre == 2)
    WinPartieDeClasse::ParcourirPartiesDeLaClasse(n, [&] {
      GC::ParcourirGroupesDeLaComposante(3, WinPartieDeClasse::Unite().NumeroCourant(), ajouter);
      return false;
    });
  // A group holding two parts of the class is met twice: 9, 4, 9 becomes 4, 9. The order also
  // matters to ActualiserVue3, whose binary_search needs sorted input.
  std::sort(g.begin(), g.end());
  g.erase(std::unique(g.begin(), g.end()), g.end());
  return g;
}

std::string NomGroupe(std::uint32_t g) {
  return std::string(WinGroupe::Unite().Valeur(g, &TGroupe::Nom));
}

}  // namespace

namespace FicAffGroupe {

// Turns the selection of list 3 into pairs of genre and record number, in selection order.
// Elements that do not convert, have another genre or no longer exist are dropped, so the result
// can be shorter than the selection.
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesSelectionnees() {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> v;
  const TypeInfosListe& infos = WinAffichage::InfosListe(3);
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = infos.Selection.Valeur(i), genre = 2;
    // numero goes in as the list's element and comes back as the record number. With no conversion
    // set, the element itself is taken as a class number.
    if (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, genre)) continue;
    // Keeps the low seven bits, so 0x82 compares as 2.
    genre &= 0x7F;
    if (genre == 2 && WinClasse::Unite().Existe(numero)) v.emplace_back(2, numero);
    if (genre == 3 && WinPartieDeClasse::Unite().Existe(numero)) v.emplace_back(3, numero);
  }
  return v;
}

// 0 stands for no usable group: nothing selected, a record that is gone, or the default group.
// Only the first selected row counts.
std::uint32_t GroupeSelectionne() {
  const TypeInfosListe& infos = WinAffichage::InfosListe(5);
  if (infos.Selection.Nombre == 0) return 0;
  // A group row is the group's number; a component row carries its link
  // above.
  const std::uint32_t g = infos.Selection.Valeur(1) & 0xFFFF;
  return g != 0 && WinGroupe::Unite().Existe(g) && g != WinGroupe::Unite().NumeroParDefaut() ? g
                                                                                              : 0;
}

}  // namespace FicAffGroupe

TFicheAffGroupe::TFicheAffGroupe(std::uint8_t vue, QWidget* parent)
    : TFormAffichageZEM(parent), vue_(vue) {
  setObjectName(QStringLiteral("FicheAffGroupe"));
  setWindowTitle(VersQString(Traduire(vue == 3 ? "FicAffGroupeEtComposanteLesGroupes"
                                               : "FicAffGroupeEtComposanteTitreComposantes")));
  // The panel must exist before it is declared as the main one and before any resize, since
  // resizeEvent works on it.
  Construire();
  DefinirPanneauPrincipal(PanelGroupe);
  resize(600, 500);
}

// The students' panel sits inside PanelGroupe while its window is held by eleves_. Closing it
// here, before the base class destroys the child widgets, keeps the panel from being deleted apart
// from its window.
TFicheAffGroupe::~TFicheAffGroupe() { FermerEleves(); }

void TFicheAffGroupe::FermerEleves() { FicAffEleves::Fermer(eleves_); }

// Opens the students of the selected component beneath the list, or closes them when no valid row
// is selected or the base does not manage students. Disposer follows because the list takes half
// the height or all of it depending on eleves_.
void TFicheAffGroupe::ChoisirComposante() {
  TXeSkinListe& l = *ListePartiesDeGroupe;
  const int rang = l.NombreLignesSelectionnees() > 0 ? l.LigneSelectionnee(1) : 0;
  const bool gerer = WinPreference::InfosBaseCourante().GererEleves != 0;
  if (rang < 1 || static_cast<std::size_t>(rang) > composantes_.size() || !gerer) {
    FermerEleves();
  } else {
    const GE::TComposante& k = composantes_[static_cast<std::size_t>(rang - 1)];
    // List 5 is passed so that the students are shown without their creation row.
    FicAffEleves::MontrerDans(eleves_, 5, PanelGroupe, k.Genre, k.Numero);
  }
  Disposer();
}

void TFicheAffGroupe::Construire() {
  PanelGroupe = new QWidget(this);
  PanelGroupe->setObjectName(QStringLiteral("PanelGroupe"));
  PanelMessage = new QLabel(PanelGroupe);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setWordWrap(true);
  PanelMessage->setText(VersQString(Traduire(vue_ == 3 ? "FicAffGroupeEtComposanteMessageGroupeParties"
                                                       : "FicAffGroupeEtComposanteMessagePartiesDeGroupe")));
  // The widgets of both views are set to null first, then one builder fills in its own. Code that
  // uses them must therefore go by vue_ or belong to one view.
  PanelFenetreGroupesVS = PanelFenetrePartiesVS = PanelFenetreComposantes = nullptr;
  BoutonIdentifierGroupes = nullptr;
  PanelTitreGroupesVS = PanelTitrePartiesVS = PanelTitreComposantes = nullptr;
  ListeGroupesVS = ListePartiesVS = ListePartiesDeGroupe = nullptr;
  if (vue_ == 3)
    ConstruireVue3();
  else
    ConstruireVue5();
}

// Builds the groups list, the button that makes two groups one and the components list. The panels
// start hidden; ActualiserVue3 and RemplirParties show them once there is something to list.
void TFicheAffGroupe::ConstruireVue3() {
  PanelFenetreGroupesVS = new QWidget(PanelGroupe);
  PanelFenetreGroupesVS->setObjectName(QStringLiteral("PanelFenetreGroupesVS"));
  PanelTitreGroupesVS = TitreGroupe(PanelFenetreGroupesVS, "PanelTitreGroupesVS");
  ListeGroupesVS = ListeGroupe(PanelFenetreGroupesVS, "ListeGroupesVS", true, false);
  static const char* const TitresG[] = {"FicAffGroupeEtComposanteNom", "FicAffGroupeEtComposanteCode",
                                        "FicAffGroupeEtComposanteLibelle"};
  static const char* const BullesG[] = {"FicAffGroupeEtComposanteHintNomGroupe",
                                        "FicAffGroupeEtComposanteHintIDMatiereGroupe",
                                        "FicAffGroupeEtComposanteHintMatiereGroupe"};
  const int largeursG[] = {92, 96, 140};
  for (int c = 1; c <= 3; ++c)
    ListeGroupesVS->AjouterColonne(
        std::to_string(c), largeursG[c - 1], TitreColonne(TitresG[c - 1], DT_LEFT), nullptr,
        [this, c](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          // With one fixed row, row 1 is rank 1. The rank is checked before it indexes groupes_,
          // as a drawing may ask for a row outside the data.
          const int rang = ligne - li.FixedRows() + 1;
          li.Canvas().RemplirRect(r);
          // Bold marks a group common to all the selected elements. With a single element every
          // group would qualify, so none is marked.
          const bool gras = c == 1 && nombreElements_ > 1 && rang >= 1 &&
                            static_cast<std::size_t>(rang) <= groupes_.size() &&
                            communs_.count(groupes_[static_cast<std::size_t>(rang - 1)]) != 0;
          Ecrire(li, r, TexteGroupe(rang, c), DT_LEFT, gras);
        },
        nullptr, Traduire(BullesG[c - 1]));
  // The list gives its selected rows as ranks from 1; ChoisirGroupes turns them into group
  // numbers.
  ListeGroupesVS->SurSelection = [this](TZemCustomList& li) {
    std::vector<int> rangs;
    for (int i = 1; i <= li.NombreLignesSelectionnees(); ++i) rangs.push_back(li.LigneSelectionnee(i));
    ChoisirGroupes(rangs);
  };

  BoutonIdentifierGroupes = new TXebsSkinButton(PanelGroupe);
  BoutonIdentifierGroupes->setObjectName(QStringLiteral("BoutonIdentifierGroupes"));
  BoutonIdentifierGroupes->SetCaption(Traduire("FicAffGroupeEtComposanteIdentifierGroupesSelec"));
  // RemplirParties enables it once exactly two groups are chosen.
  BoutonIdentifierGroupes->setEnabled(false);
  connect(BoutonIdentifierGroupes, &QAbstractButton::clicked, this,
          [this] { BoutonIdentifierGroupesClick(); });
  BoutonIdentifierGroupes->hide();

  PanelFenetrePartiesVS = new QWidget(PanelGroupe);
  PanelFenetrePartiesVS->setObjectName(QStringLiteral("PanelFenetrePartiesVS"));
  PanelTitrePartiesVS = TitreGroupe(PanelFenetrePartiesVS, "PanelTitrePartiesVS");
  PanelTitrePartiesVS->SetCaption(Traduire("FicAffGroupeEtComposantePartiesVS"));
  ListePartiesVS = ListeGroupe(PanelFenetrePartiesVS, "ListePartiesVS", false, false);
  static const char* const TitresP[] = {"FicAffGroupeEtComposanteClasse",
                                        "FicAffGroupeEtComposantePartition",
                                        "FicAffGroupeEtComposantePartie", "FicAffGroupeEtComposanteEff"};
  const int largeursP[] = {70, 90, 110, 42};
  for (int c = 1; c <= 4; ++c)
    ListePartiesVS->AjouterColonne(
        std::to_string(c), largeursP[c - 1], TitreColonne(TitresP[c - 1], c == 4 ? DT_RIGHT : DT_LEFT),
        nullptr,
        [this, c](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          const int rang = ligne - li.FixedRows() + 1;
          li.Canvas().RemplirRect(r);
          // The rows of the one class selected stand out.
          bool gras = false;
          if (nombreElements_ == 1 && rang >= 1 && static_cast<std::size_t>(rang) <= lignesParties_.size()) {
            const auto sel = FicAffGroupe::RessourcesSelectionnees();
            const GE::TComposante& k = lignesParties_[static_cast<std::size_t>(rang - 1)].Composante;
            // A part counts for its own class, so the rows of the class and those of its parts are
            // both in bold. A part selected in the classes list puts no row in bold.
            const std::uint32_t classe =
                k.Genre == 2 ? k.Numero
                             : WinPartieDeClasse::Unite().Valeur(k.Numero, &TPartieDeClasse::Classe);
            gras = !sel.empty() && sel.front().first == 2 && sel.front().second == classe;
          }
          Ecrire(li, r, TextePartie(rang, c), c == 4 ? DT_RIGHT : DT_LEFT, gras);
        },
        nullptr, c == 4 ? Traduire("FicAffGroupeEtComposanteHintEffPartie") : std::string());
  PanelFenetreGroupesVS->hide();
  PanelFenetrePartiesVS->hide();
}

// Builds the components list with its creation row. Selecting a row opens its students, deleting
// it takes the component out of the group.
void TFicheAffGroupe::ConstruireVue5() {
  PanelFenetreComposantes = new QWidget(PanelGroupe);
  PanelFenetreComposantes->setObjectName(QStringLiteral("PanelFenetreComposantes"));
  PanelTitreComposantes = TitreGroupe(PanelFenetreComposantes, "PanelTitreComposantes");
  ListePartiesDeGroupe = ListeGroupe(PanelFenetreComposantes, "ListePartiesDeGroupe", false, true);
  ListePartiesDeGroupe->AjouterColonne(
      "1", 242, TitreColonne("FicAffGroupeEtComposanteNom", DT_LEFT), nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        li.Canvas().RemplirRect(r);
        Ecrire(li, r, TexteComposante(ligne - li.FixedRows() + 1, 1), DT_LEFT);
      },
      // The creation row chooses the classes or parts to add.
      [this](TZemCustomList& li, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        // With two fixed rows, the creation row is row 1, just before the data. In consultation
        // there is one fixed row and the same sum gives the title row, hence the second test.
        if (ligne == li.FixedRows() - 1 && !Consultation()) ChoisirParMenu();
      },
      std::string());
  ListePartiesDeGroupe->AjouterColonne(
      "2", 42, TitreColonne("FicAffGroupeEtComposanteEff", DT_RIGHT), nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        li.Canvas().RemplirRect(r);
        Ecrire(li, r, TexteComposante(ligne - li.FixedRows() + 1, 2), DT_RIGHT);
      },
      nullptr, Traduire("FicAffGroupeEtComposanteHintEffPartieDeGroupe"));
  ListePartiesDeGroupe->SetOrdreSaisie(1, 1);
  ListePartiesDeGroupe->SurSuppression = [this](TZemCustomList&) { RetirerComposanteSelectionnee(); };
  ListePartiesDeGroupe->SurSelection = [this](TZemCustomList&) { ChoisirComposante(); };
  PanelFenetreComposantes->hide();
}

// Ranks outside the list give an empty text. Column 1 is the group's name; columns 2 and 3 need
// its subject and stay empty when it has none or the subject no longer exists.
std::string TFicheAffGroupe::TexteGroupe(int rang, int colonne) const {
  if (rang < 1 || static_cast<std::size_t>(rang) > groupes_.size()) return {};
  const std::uint32_t g = groupes_[static_cast<std::size_t>(rang - 1)];
  if (colonne == 1) return NomGroupe(g);
  std::uint32_t matiere = 0;
  {
    // The subject's number is copied out of the store's buffer while the guard is alive, so
    // nothing after the block depends on the store's position.
    TGardePosition garde(WinRelationGroupeMatiere::Unite());
    if (WinRelationGroupeMatiere::AllerALaRelationGroupeMatiereDuGroupe(g))
      matiere = WinRelationGroupeMatiere::Unite().Tampon()->Matiere;
  }
  if (matiere == 0 || !WinMatiere::Unite().Existe(matiere)) return {};
  return colonne == 2 ? std::string(WinMatiere::Unite().Valeur(matiere, &TMatiere::Code))
                      : std::string(WinMatiere::Unite().Valeur(matiere, &TMatiere::Libelle));
}

std::string TFicheAffGroupe::TextePartie(int rang, int colonne) const {
  if (rang < 1 || static_cast<std::size_t>(rang) > lignesParties_.size()) return {};
  const GE::TComposante& k = lignesParties_[static_cast<std::size_t>(rang - 1)].Composante;
  const bool partie = k.Genre == 3;
  // Null for a class: its name then fills column 1, the partition and part columns stay empty, and
  // the headcount is that of the class.
  const TPartieDeClasse* p = partie ? WinPartieDeClasse::Unite().Vue().Si(k.Numero) : nullptr;
  switch (colonne) {
    case 1:
      return std::string(WinClasse::Unite().Valeur(p ? p->Classe : k.Numero, &TClasse::Nom));
    case 2:
      return p && WinPartition::Unite().Existe(p->Partition)
                 ? std::string(WinPartition::Unite().Valeur(p->Partition, &TPartition::Nom))
                 : std::string();
    case 3: return p ? p->Nom.str() : std::string();
    default: return Effectif(k.Genre, k.Numero);
  }
}

// Column 1 is the component's label, any other column its headcount.
std::string TFicheAffGroupe::TexteComposante(int rang, int colonne) const {
  if (rang < 1 || static_cast<std::size_t>(rang) > composantes_.size()) return {};
  const GE::TComposante& k = composantes_[static_cast<std::size_t>(rang - 1)];
  return colonne == 1 ? GE::LibelleComposante(k) : Effectif(k.Genre, k.Numero);
}

void TFicheAffGroupe::Entrer() { Actualiser(0); }

// The students' window is closed and the lists emptied, so that nothing chosen is carried over to
// the next Entrer.
void TFicheAffGroupe::Sortir() {
  FermerEleves();
  groupes_.clear();
  choisis_.clear();
  communs_.clear();
  lignesParties_.clear();
  composantes_.clear();
  groupe_ = 0;
}

// Disposer comes last, since both views change which panels are visible and view 5 closes the
// students' window.
void TFicheAffGroupe::Actualiser(std::int32_t) {
  if (vue_ == 3)
    ActualiserVue3();
  else
    ActualiserVue5();
  Disposer();
}

// Rebuilds the groups list from the selected classes and parts, keeping the groups already chosen
// where possible. With no selection the lists are emptied and the message takes the place of the
// panels.
void TFicheAffGroupe::ActualiserVue3() {
  const auto elements = FicAffGroupe::RessourcesSelectionnees();
  nombreElements_ = elements.size();
  TXeSkinListe& l = *ListeGroupesVS;
  if (elements.empty()) {
    groupes_.clear();
    choisis_.clear();
    communs_.clear();
    lignesParties_.clear();
    PanelMessage->show();
    PanelFenetreGroupesVS->hide();
    PanelFenetrePartiesVS->hide();
    BoutonIdentifierGroupes->hide();
    return;
  }
  // tous is the union of the elements' groups, communs_ their intersection. Groups {1, 2, 3} for
  // one class and {2, 3, 4} for another list 1 to 4, with 2 and 3 in common.
  std::set<std::uint32_t> tous;
  bool premier = true;
  for (const auto& [genre, n] : elements) {
    const std::vector<std::uint32_t> g = GroupesDe(genre, n);
    tous.insert(g.begin(), g.end());
    // The intersection starts from the first element's groups; started empty, it would stay empty.
    if (premier) {
      communs_ = std::set<std::uint32_t>(g.begin(), g.end());
      premier = false;
    } else {
      std::set<std::uint32_t> reste;
      for (const std::uint32_t x : communs_)
        if (std::binary_search(g.begin(), g.end(), x)) reste.insert(x);
      communs_ = std::move(reste);
    }
  }
  // Sorted by name, then by number where two groups share a name, so the order stays the same from
  // one refresh to the next.
  std::vector<std::pair<std::string, std::uint32_t>> noms;
  for (const std::uint32_t g : tous) noms.emplace_back(NomGroupe(g), g);
  std::sort(noms.begin(), noms.end());
  groupes_.clear();
  for (const auto& [nom, g] : noms) groupes_.push_back(g);
  // The groups chosen before stay chosen while still shown.
  std::vector<std::uint32_t> gardes;
  for (const std::uint32_t g : choisis_)
    if (tous.count(g)) gardes.push_back(g);
  // The handler is taken away while the rows are selected again, so that these changes do not
  // reach ChoisirGroupes and overwrite choisis_ halfway. It must be put back before leaving, or
  // later clicks would do nothing.
  auto surSelection = std::move(l.SurSelection);
  l.SurSelection = nullptr;
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(groupes_.size()));
  // The list counts its rows from 1, the vector from 0.
  for (std::size_t i = 0; i < groupes_.size(); ++i)
    if (std::find(gardes.begin(), gardes.end(), groupes_[i]) != gardes.end())
      l.SelectionnerLigne(static_cast<int>(i) + 1);
  l.SurSelection = std::move(surSelection);
  l.Invalider();
  choisis_ = gardes;
  std::string titre;
  // A single element gives its name to the title; several share a general one.
  if (elements.size() == 1) {
    const auto& [genre, n] = elements.front();
    titre = genre == 2 ? std::string(WinClasse::Unite().Valeur(n, &TClasse::Nom))
                       : WinPartieDeClasse::LibellePartieDeClasse(n, 2);
    titre += " - ";
    titre += Traduire("FicAffGroupeEtComposanteLesGroupes");
  } else {
    titre = Traduire("FicAffGroupeEtComposanteLesGroupesDeLaSelection");
  }
  PanelTitreGroupesVS->SetCaption(titre);
  PanelMessage->hide();
  PanelFenetreGroupesVS->show();
  BoutonIdentifierGroupes->show();
  // Runs after choisis_ is up to date, as the components, the panel's visibility and the button's
  // state all follow from it.
  RemplirParties();
}

// Ranks that match no group are ignored. The layout is done again because the components panel
// appears with the first group chosen and goes with the last.
void TFicheAffGroupe::ChoisirGroupes(const std::vector<int>& rangs) {
  choisis_.clear();
  for (const int r : rangs)
    if (r >= 1 && static_cast<std::size_t>(r) <= groupes_.size())
      choisis_.push_back(groupes_[static_cast<std::size_t>(r - 1)]);
  RemplirParties();
  Disposer();
}

// The components come group after group, in the order the groups were chosen; one that belongs to
// two chosen groups has two rows. The button needs exactly two groups and write access.
void TFicheAffGroupe::RemplirParties() {
  lignesParties_.clear();
  for (const std::uint32_t g : choisis_)
    for (const GE::TComposante& k : GE::ComposantesDuGroupe(g)) lignesParties_.push_back({g, k});
  TXeSkinListe& l = *ListePartiesVS;
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(lignesParties_.size()));
  l.Invalider();
  PanelFenetrePartiesVS->setVisible(!choisis_.empty());
  BoutonIdentifierGroupes->setEnabled(choisis_.size() == 2 && !Consultation());
}

void TFicheAffGroupe::BoutonIdentifierGroupesClick() {
  if (choisis_.size() != 2 || Consultation()) return;
  // The first group chosen goes in as garde, the second as fusionne.
  std::uint32_t garde = choisis_[0], fusionne = choisis_[1];
  // Over the whole year: the group made one with the other is deleted, so
  // none of its courses may keep it outside the weeks shown.
  WinGroup::IdentifierGroupesAvecConfirmation(garde, fusionne, WinDomaine::AnneeComplete);
  // The group made one with the other is gone: the lists and this view
  // shown again.
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  // ActualiserVue3 keeps only the chosen groups still listed, so a deleted one drops out of
  // choisis_ here.
  Actualiser(0);
}

// Reads the selected group again and refills its components. groupe_ stays 0 when there is none,
// and the methods that add or remove components then do nothing.
void TFicheAffGroupe::ActualiserVue5() {
  groupe_ = FicAffGroupe::GroupeSelectionne();
  TXeSkinListe& l = *ListePartiesDeGroupe;
  // No component selected once the rows are made again.
  FermerEleves();
  if (groupe_ == 0) {
    composantes_.clear();
    l.SetRowCount(l.GetFixedRows());
    PanelMessage->show();
    PanelFenetreComposantes->hide();
    return;
  }
  composantes_ = GE::ComposantesDuGroupe(groupe_);
  PanelTitreComposantes->SetCaption(TitreAvecRessource(NomGroupe(groupe_), 1, std::string()));
  // The old selection is a rank in the previous rows and could point to another component in the
  // new ones.
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(composantes_.size()));
  l.Invalider();
  PanelMessage->hide();
  PanelFenetreComposantes->show();
}

// Adds classes and parts to the group on show. GE::AjouterComposantes may put a question through
// the function given to it, which shows a dialog with two boxes and returns the user's answer.
void TFicheAffGroupe::AjouterComposantes(const std::vector<std::uint32_t>& classes,
                                         const std::vector<std::uint32_t>& parties) {
  if (groupe_ == 0 || Consultation()) return;
  bool actualiser = true;
  const bool fait = GE::AjouterComposantes(
      classes, parties, groupe_,
      [](const GE::TQuestionAjout& q, bool& extraire, bool& deplacer) {
        // The boxes start from the values received and are read back by position, extraire first
        // and deplacer second; the two orders must agree.
        std::vector<TCaseConfirmation> cases{{q.CaseExtraire, extraire}, {q.CaseDeplacer, deplacer}};
        const std::int32_t r = FicConfiNCheckBox::ConfirmerAvecCases(
            q.Texte, cases, gmConfirmation,
            BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo) | (1u << mdbCancel)));
        extraire = cases[0].Coche;
        deplacer = cases[1].Coche;
        return r;
      },
      actualiser);
  // The other displays are refreshed only if actualiser is still true after the call; this list is
  // refilled after any addition.
  if (fait && actualiser) WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  if (fait) ActualiserVue5();
}

// Acts on the first selected row and stops without a refresh when the rank is out of range or the
// removal is not done.
void TFicheAffGroupe::RetirerComposanteSelectionnee() {
  if (groupe_ == 0 || Consultation()) return;
  TXeSkinListe& l = *ListePartiesDeGroupe;
  const int rang = l.NombreLignesSelectionnees() > 0 ? l.LigneSelectionnee(1) : 0;
  if (rang < 1 || static_cast<std::size_t>(rang) > composantes_.size()) return;
  // A copy, not a reference: refreshing the display may refill composantes_ and would leave a
  // reference dangling.
  const GE::TComposante k = composantes_[static_cast<std::size_t>(rang - 1)];
  if (!GE::RetirerComposante(k.Genre, k.Numero, groupe_)) return;
  l.ViderSelection();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  ActualiserVue5();
}

// Builds the menu anew at each call, so it follows the group's present components.
void TFicheAffGroupe::ChoisirParMenu() {
  // Every class, its parts beneath; those in the group already left out.
  QMenu menu(this);
  std::vector<std::pair<std::string, std::uint32_t>> classes;
  WinClasse::Unite().Parcourir(0, [&] {
    const std::uint32_t c = WinClasse::Unite().NumeroCourant();
    // The default class is not offered.
    if (c != WinClasse::Unite().NumeroParDefaut())
      classes.emplace_back(WinClasse::Unite().Tampon()->Nom.str(), c);
    return false;
  });
  std::sort(classes.begin(), classes.end());
  for (const auto& [nom, c] : classes) {
    // Captured by value below, so each entry keeps its own class.
    const std::uint32_t classe = c;
    // This test covers the class entry alone: when the class is in the group already, its parts
    // that are not are still offered.
    if (!GC::ExisteComposanteDuGroupe(groupe_, 2, classe)) {
      QAction* a = menu.addAction(VersQString(nom));
      QObject::connect(a, &QAction::triggered, this, [this, classe] { AjouterComposantes({classe}, {}); });
    }
    std::vector<std::pair<std::string, std::uint32_t>> parties;
    WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
      const std::uint32_t p = WinPartieDeClasse::Unite().NumeroCourant();
      if (!GC::ExisteComposanteDuGroupe(groupe_, 3, p))
        parties.emplace_back(WinPartieDeClasse::LibellePartieDeClasse(p, 1), p);
      return false;
    });
    std::sort(parties.begin(), parties.end());
    for (const auto& [libelle, p] : parties) {
      const std::uint32_t partie = p;
      QAction* a = menu.addAction(VersQString("      " + libelle));
      QObject::connect(a, &QAction::triggered, this, [this, partie] { AjouterComposantes({}, {partie}); });
    }
  }
  // exec returns once the menu closes; the entry chosen has called AjouterComposantes by then, and
  // the menu goes with its entries at the end of the function.
  menu.exec(QCursor::pos());
}

// View 5 asks for a little more than its list takes: 242 and 42 for the columns, one pixel for
// each and 24 besides make 310.
std::int32_t TFicheAffGroupe::GetTailleNecessaire(const TypeTailleAffichage&) {
  return vue_ == 3 ? 620 : 330;
}

void TFicheAffGroupe::DefinirEmplacement(const TypeTailleAffichage& taille,
                                         const TRectAffichage& rect) {
  // The base class places the form first; Disposer then works from the resulting panel size.
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

void TFicheAffGroupe::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // The panel fills the form only while the form stands alone; when attached, its geometry is left
  // as it is.
  if (!EstAttache()) PanelGroupe->setGeometry(rect());
  Disposer();
}

// Shares out the panel's present size. It must run after each change of size, of the visible
// panels or of eleves_.
void TFicheAffGroupe::Disposer() {
  const int hauteur = PanelGroupe->height(), largeur = PanelGroupe->width();
  PanelMessage->setGeometry(0, 0, largeur, hauteur);
  // The title takes the top 20 pixels and the list starts at 22, so a panel 100 high leaves it 78.
  // Sizes are held at 0 or more, as a small window makes the differences negative.
  const auto placer = [](QWidget* fenetre, TXeSkinPanelTitre* titre, TXeSkinListe* liste, int x,
                         int y, int w, int h) {
    fenetre->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
    titre->setGeometry(0, 0, std::max(w, 0), HauteurTitreGroupe);
    liste->setGeometry(0, HauteurTitreGroupe + 2, std::max(w, 0), std::max(h - HauteurTitreGroupe - 2, 0));
  };
  // The columns' widths, one pixel for each and 24 besides. The callers limit the result to the
  // panel's width.
  const auto largeurListe = [](TXeSkinListe* l) {
    int w = 24;
    for (int c = 0; c < l->GetColCount(); ++c) w += l->ListeInterne()->GetColWidths(c) + 1;
    return w;
  };
  if (vue_ == 3) {
    // The groups above (two thirds of the height at most), their
    // components beneath.
    // The groups above (two thirds of the height at most), the button that
    // identifies two of them beneath, then their components.
    const int hg = std::min(hauteur * 2 / 3, std::max(hauteur - 50, 0));
    // In a height of 600, hg is min(400, 550) = 400. With the components on show the groups take
    // half, 200; the button starts at 210 and the components at 200 + 10 + 33 + 6 = 249, with 351
    // left. In a height of 100, the second limit applies and hg is 50.
    const int h1 = PanelFenetrePartiesVS->isVisible() ? hg / 2 : hg;
    const int lg = std::min(largeurListe(ListeGroupesVS), largeur);
    placer(PanelFenetreGroupesVS, PanelTitreGroupesVS, ListeGroupesVS, 0, 0, lg, h1);
    BoutonIdentifierGroupes->setGeometry(0, h1 + 10, std::max(lg, 0), HauteurBoutonIdentifier);
    const int haut = h1 + 10 + HauteurBoutonIdentifier + MargeGroupe;
    placer(PanelFenetrePartiesVS, PanelTitrePartiesVS, ListePartiesVS, 0, haut,
           std::min(largeurListe(ListePartiesVS), largeur), hauteur - haut);
  } else {
    // The students of the component selected in the lower half.
    const int hc = eleves_ ? hauteur / 2 : hauteur;
    placer(PanelFenetreComposantes, PanelTitreComposantes, ListePartiesDeGroupe, 0, 0,
           std::min(largeurListe(ListePartiesDeGroupe), largeur), hc);
    // In a height of 500 with students open, the list takes 250 and the students start at 256, 244
    // high.
    if (eleves_) {
      eleves_->PanelEleves->setGeometry(0, hc + MargeGroupe, largeur,
                                        std::max(hauteur - hc - MargeGroupe, 0));
      // The students' panel was resized directly, without their form's DefinirEmplacement, so
      // their title and tree must be laid out here.
      eleves_->Disposer();
    }
  }
}

namespace FicAffGroupe {

// Registers the texts, then view 3 beside the classes list and view 5 beside the groups list, each
// under a class name of its own. The functions given make a new form when called.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffGroupe);
  WinArborescenceZEM::EnregistrerFiche("ZEM", "CLA", "GROUPE", {"TFicheAffGroupe.Second", [] {
                                         return new TFicheAffGroupe(3);
                                       }});
  WinArborescenceZEM::EnregistrerFiche("ZEM", "GROUPE", "PARTIE", {"TFicheAffGroupe", [] {
                                         return new TFicheAffGroupe(5);
                                       }});
}

void Finaliser() {}

}  // namespace FicAffGroupe
}  // namespace zem
