/*
 * Runs the dialog that exports extracted timetable data to a dBase or text file, or to an
 * on-screen preview. The dialog writes its choices straight into the shared import/export
 * parameters, and the current kind of data, kept in a global, decides which field order, labels
 * and records apply. FormShow must run before the dialog is shown, since it loads those
 * parameters, builds the period lists and picks the kind. Preview and export both go through
 * Executer, which lists the rows first, then lets the export component pull them one at a time
 * through callbacks that position the tables. The flag enChargement_ mutes the control handlers
 * while the code itself changes the controls.
 */
#include "exchange/text/FicExpor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QRadioButton>
#include <QStandardItemModel>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "exchange/text/FicImpor.h"
#include "exchange/text/WinExpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinAffPeriodeCalendrier.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Each entry pairs a key with its French text. The texts holding %s are filled by position: the
// overwrite question takes the file name, then a line break, and the write failure takes the file
// name, then the reason. The file filters are "label|pattern" pairs, which BtnParcourirClick joins
// with a further "|".
const Traduction::TTexte TextesFicExpor[] = {
    {"FicExporFicheExport", "Exportation des données extraites"},
    {"FicExporChoixDesDonnees", "Données à exporter"},
    {"FicExporMatieres", "Matières"},
    {"FicExporEnseignants", "Professeurs"},
    {"FicExporGroupes", "Groupes"},
    {"FicExporClasses", "Classes"},
    {"FicExporSalles", "Salles"},
    {"FicExporCours", "Cours"},
    {"FicExporServicesParEnseignant", "Services par professeur"},
    {"FicExporServicesParClasses", "Services par classe"},
    {"WinConstEleves", "Élèves"},
    {"FicExporSelTypeExport", "Format"},
    {"FicExportFormatDBASE", "dBase"},
    {"FicExportFormatTEXTEFixe", "Texte à largeur fixe"},
    {"FicExportFormatTEXTESeparateur", "Texte avec séparateur"},
    {"FicExporSelTab", "Tabulation"},
    {"FicExporSelPointVirgule", "Point-virgule"},
    {"FicExporSelVirgule", "Virgule"},
    {"FicExporSelEspace", "Espace"},
    {"FicExporSelAutre", "Autre"},
    {"FicExporChampsPremiereLigne", "Noms des champs en première ligne"},
    {"FicExporDeployerCoursComplexes", "Déployer les cours complexes"},
    {"FicExporDestinationdeLExport", "Destination de l'exportation"},
    {"FicExporParcourir", "Parcourir..."},
    {"FicExporSelVisualisation", "Aperçu"},
    {"FicExporGoExport", "Exporter"},
    {"FicExporBtnFermer", "Fermer"},
    {"FicExporBoutonVoir", "Voir"},
    {"FicExporChampsAExporter", "Champs à exporter"},
    {"FicExporTous", "Tous"},
    {"FicExporAucun", "Aucun"},
    {"FicExporAjouter", "Ajouter >"},
    {"FicExporSupprimer", "< Retirer"},
    {"FicExporOption", "Options"},
    {"FicExporNomCompletGroupesEtParties", "Noms complets des groupes et des parties"},
    {"FicExporSepRessource", "Séparateur de ressources multiples"},
    {"FicExporDisponibles", "Disponibles"},
    {"FicExporAExporter", "À exporter"},
    {"FicExportFichiersTexte", "Fichiers texte (*.txt)|*.txt"},
    {"FicExportFichiersDBase", "Fichiers dBase (*.dbf)|*.dbf"},
    {"FicExportTousLesFichiers", "Tous les fichiers (*.*)|*"},
    {"FicExporUnFichierExisteDeja", "Le fichier %s existe déjà.%sVoulez-vous le remplacer ?"},
    {"FicExportEcritureFichierDejaOuvert", "Le fichier n'a pas pu être créé."},
    {"FicExporFichierDejaOuvert_", "Il est peut-être ouvert dans un autre logiciel."},
    {"FicExportEcritureImpossible", "L'exportation a échoué en écrivant le fichier %s : %s"},
    {"FicExporExportTermine", "Exportation terminée."},
    {"FicExporExportationEnCours", "Exportation en cours..."},
    {"FicExporChoixPeriode", "Période"},
    {"FicExporChoisissezPeriode", "Choisissez une période"},
    {"FicExportAnneeComplete", "Année complète"},
    {"FicExportChoisirPeriode", "Choisissez la période des cours à exporter."},
    {"FicExporImpossibleExporterSevicesProfesseurs",
     "Pour exporter les services par professeur, affichez les services des professeurs."},
    {"FicExporImpossibleExporterSevicesClasses",
     "Pour exporter les services par classe, affichez les services des classes."},
};

// The kinds of the list: item key, component name, base file name.
struct TGenreExport {
  // Translation key of the caption shown in the list of kinds.
  const char* Cle;
  // Name proposed for the file, without its extension, which depends on the chosen format.
  const char* Fichier;
};
// The position in this table is the number of the kind and also its row in ChoixItems, so the
// order here must follow the WinExpor kind constants. The students stand last so that dropping one
// row is enough to hide them.
constexpr std::array<TGenreExport, WinImportExport::NombreGenresExport> Genres = {{
    {"FicExporMatieres", "EXP_MAT"},
    {"FicExporEnseignants", "EXP_PROF"},
    {"FicExporGroupes", "EXP_GRP"},
    {"FicExporClasses", "EXP_CLAS"},
    {"FicExporSalles", "EXP_SAL"},
    {"FicExporCours", "EXP_CRS"},
    {"FicExporServicesParEnseignant", "EXP_S_E"},
    {"FicExporServicesParClasses", "EXP_S_C"},
    {"WinConstEleves", "EXP_ELEV"},
}};

// The rows of the kinds walked over a table's index of the extracted
// records first: the records while they are extracted.
template <class Unite, class Rec>
std::vector<std::uint32_t> Extraits(Unite& unite, std::uint32_t index, bool Rec::*extrait) {
  // The callback returns true to end the walk at the first record that is not extracted. This is
  // complete only on an index that puts the extracted records first; on another index the rows
  // after a gap would be lost.
  std::vector<std::uint32_t> numeros;
  unite.Parcourir(index, [&] {
    if (!(unite.Tampon()->*extrait)) return true;
    numeros.push_back(unite.NumeroCourant());
    return false;
  });
  return numeros;
}

}  // namespace

namespace FicExpor {

// Gives a view on the shared parameters, not a copy: what the buttons write through it is the
// stored order itself. The array holds field codes counted from 1, in export order, and a 0 ends
// the chosen ones. When every field is chosen there is no 0 at all, so readers must also stop at
// the size.
std::span<std::int16_t> OrdreExport() {
  auto& p = WinImportExport::ParametresImportExport();
  switch (GenreCourant) {
    case WinExpor::GenreMatieres: return p.OrdreMatieres;
    case WinExpor::GenreProfesseurs: return p.OrdreProfesseurs;
    case WinExpor::GenreGroupes: return p.OrdreGroupes;
    case WinExpor::GenreClasses: return p.OrdreClasses;
    case WinExpor::GenreSalles: return p.OrdreSalles;
    case WinExpor::GenreCours: return p.OrdreCours;
    case WinExpor::GenreServicesProfesseurs: return p.OrdreServicesDiscipline;
    case WinExpor::GenreServicesClasses: return p.OrdreServicesDiplome;
    // Any kind without a case of its own, the students included, gets the students' order.
    default: return p.OrdreEleves;
  }
}

// The array has one slot per field of the kind, so its size is also the highest field code.
int NombreChampsExport() { return static_cast<int>(OrdreExport().size()); }

// A plain range test: it holds as long as the kinds are numbered without gaps from the subjects to
// the students.
bool GenreDisponible(int genre) { return genre >= WinExpor::GenreMatieres && genre <= WinExpor::GenreEleves; }

// The captions are kept in the order of the kinds of data, the students
// before the two services, where the dialog lists the students last.
int IndiceLibellesExport(int genre) {
  // Positions in the captions. The kinds that come before the services have the same number in
  // both orders and pass through unchanged.
  constexpr int Eleves = 6, ServicesProfesseurs = 7, ServicesClasses = 8;
  switch (genre) {
    case WinExpor::GenreEleves: return Eleves;
    case WinExpor::GenreServicesProfesseurs: return ServicesProfesseurs;
    case WinExpor::GenreServicesClasses: return ServicesClasses;
    default: return genre;
  }
}

// Turns k rows done out of n into a percentage for the gauge. It runs slightly ahead: with n = 4,
// k = 1 gives 200 / 4 + 1 = 51, and k = 3 gives 101, held at 100.
std::int32_t ValeurProgression(std::int32_t k, std::int32_t n) {
  // A total counted before the rows came may be 0 or too small: the gauge
  // never divides by 0 and stays full rather than past its end.
  if (n <= 0) return 100;
  // Computed on 64 bits because 100 * k would overflow 32 bits beyond some 21 million rows.
  const std::int64_t v = (100LL * k + 100) / n + 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, 100));
}

// An extension already typed is kept even when it does not match the format: with type 1, "LISTE"
// becomes "LISTE.TXT" while "LISTE.csv" stays as it is.
std::string NomAvecExtension(const std::string& nom, std::uint8_t typeFichier) {
  if (!FIO::Extension(nom).empty()) return nom;
  return nom + (typeFichier == 0 ? ".DBF" : ".TXT");
}

}  // namespace FicExpor

// ---- The dialog

TFicheExport::TFicheExport(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  // Builds the controls at the positions used without a period choice, then connects them. Values
  // are not loaded here: FormShow does that, and moves the lower part of the dialog when the
  // periods are shown.
  setObjectName(QStringLiteral("FicheExport"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicExporFicheExport"));
  WinImportExport::InitialiserLibellesExport();
  QWidget* c = Client();
  // A null key gives a box without a caption.
  const auto groupe = [](QWidget* parent, const char* nom, const char* cle, const QRect& place) {
    auto* g = new QGroupBox(VersQString(cle ? Traduire(cle) : std::string()), parent);
    g->setObjectName(VersQString(nom));
    g->setGeometry(place);
    return g;
  };
  // The tag stored as a property is the value the handlers receive: the file type for the formats,
  // the character code for the separators.
  const auto radio = [](QWidget* parent, const char* nom, const char* cle, int tag, const QRect& place) {
    auto* r = new QRadioButton(VersQString(Traduire(cle)), parent);
    r->setObjectName(VersQString(nom));
    r->setProperty(ProprieteTag, tag);
    r->setGeometry(place);
    return r;
  };
  const auto liste = [](QWidget* parent, const char* nom, const QRect& place) {
    auto* l = new TXeSkinListe(parent);
    l->setObjectName(VersQString(nom));
    l->setGeometry(place);
    XeSkinListeSimple::Preparer(*l, 16, 1, false);
    return l;
  };

  GroupBoxChoixItems = groupe(c, "GroupBoxChoixItems", "FicExporChoixDesDonnees", QRect(8, 2, 360, 52));
  ChoixItems = new QComboBox(GroupBoxChoixItems);
  ChoixItems->setObjectName(QStringLiteral("ChoixItems"));
  ChoixItems->setGeometry(10, 20, 340, 24);
  ChoixItems->setMaxVisibleItems(9);
  // The students' kind only when the base manages students.
  const int nombre = WinPreference::InfosBaseCourante().GererEleves ? WinImportExport::NombreGenresExport
                                                                    : WinImportExport::NombreGenresExport - 1;
  // Row g is kind g, which lets ChoisirGenre use the kind directly as the combo box index.
  for (int g = 0; g < nombre; ++g) ChoixItems->addItem(VersQString(Traduire(Genres[static_cast<std::size_t>(g)].Cle)));
  // The kinds whose rows are not written yet cannot be chosen.
  if (auto* modele = qobject_cast<QStandardItemModel*>(ChoixItems->model()))
    for (int g = 0; g < nombre; ++g)
      if (!FicExpor::GenreDisponible(g)) modele->item(g)->setEnabled(false);

  GroupBoxChoixPeriode = groupe(c, "GroupBoxChoixPeriode", "FicExporChoixPeriode", QRect(8, 63, 360, 52));
  ComboChoixPeriode = new QComboBox(GroupBoxChoixPeriode);
  ComboChoixPeriode->setObjectName(QStringLiteral("ComboChoixPeriode"));
  ComboChoixPeriode->setGeometry(10, 20, 340, 24);
  // Hidden until FormShow knows whether there are periods to offer. The destination box below is
  // first placed at the same height, 63, and is pushed down when this one appears.
  GroupBoxChoixPeriode->hide();

  GroupBoxFichier = groupe(c, "GroupBoxFichier", "FicExporDestinationdeLExport", QRect(8, 63, 360, 56));
  EditNomFichier = Saisie(GroupBoxFichier, "EditNomFichier", 255, false, QRect(10, 22, 240, 24));
  BtnParcourir = Bouton(GroupBoxFichier, "BtnParcourir", Traduire("FicExporParcourir"), 0, QRect(256, 22, 94, 24));

  GroupBoxOption = groupe(c, "GroupBoxOption", "FicExporOption", QRect(8, 170, 360, 124));
  CheckBoxNomsComplets = Case(GroupBoxOption, "CheckBoxNomsComplets",
                              Traduire("FicExporNomCompletGroupesEtParties"), 0, QRect(10, 20, 340, 20));
  ChampsPremiereLigne = Case(GroupBoxOption, "ChampsPremiereLigne", Traduire("FicExporChampsPremiereLigne"), 0,
                             QRect(10, 44, 340, 20));
  CheckBoxCoursDeployes = Case(GroupBoxOption, "CheckBoxCoursDeployes",
                               Traduire("FicExporDeployerCoursComplexes"), 0, QRect(10, 68, 340, 20));
  Label(GroupBoxOption, "LabelSepRessource", Traduire("FicExporSepRessource"), QRect(10, 92, 280, 22));
  EditSepRessource = Saisie(GroupBoxOption, "EditSepRessource", 2, false, QRect(296, 92, 50, 22));

  GroupBoxType = groupe(c, "GroupBoxType", "FicExporSelTypeExport", QRect(376, 170, 420, 124));
  // The tags 0, 1 and 2 are the values stored in TypeFichier and tested throughout the dialog:
  // dBase, fixed width, separated text.
  ExportDBase = radio(GroupBoxType, "ExportDBase", "FicExportFormatDBASE", 0, QRect(10, 20, 130, 20));
  ExportFixe = radio(GroupBoxType, "ExportFixe", "FicExportFormatTEXTEFixe", 1, QRect(140, 20, 130, 20));
  ExportSepare = radio(GroupBoxType, "ExportSepare", "FicExportFormatTEXTESeparateur", 2, QRect(10, 44, 260, 20));
  // Qt makes radio buttons exclusive among those of the same parent. The separators need a parent
  // of their own, otherwise choosing one would uncheck the format.
  auto* separateurs = new QWidget(GroupBoxType);
  separateurs->setObjectName(QStringLiteral("PanelSeparateur"));
  separateurs->setGeometry(10, 68, 400, 50);
  // The tags are character codes: 9 tab, 32 space, 44 comma, 59 semicolon. The tag 0 of SelAutre
  // means that the character comes from EditAutre.
  SelTab = radio(separateurs, "SelTab", "FicExporSelTab", 9, QRect(0, 0, 120, 22));
  SelEspace = radio(separateurs, "SelEspace", "FicExporSelEspace", 32, QRect(125, 0, 120, 22));
  SelVirgule = radio(separateurs, "SelVirgule", "FicExporSelVirgule", 44, QRect(250, 0, 120, 22));
  SelPointVirgule = radio(separateurs, "SelPointVirgule", "FicExporSelPointVirgule", 59, QRect(0, 26, 120, 22));
  SelAutre = radio(separateurs, "SelAutre", "FicExporSelAutre", 0, QRect(125, 26, 80, 22));
  EditAutre = Saisie(separateurs, "EditAutre", 1, false, QRect(210, 26, 30, 22));

  GroupBoxChamps = groupe(c, "GroupBoxChamps", "FicExporChampsAExporter", QRect(376, 2, 420, 160));
  ListChampsDisponibles = liste(GroupBoxChamps, "ListChampsDisponibles", QRect(10, 20, 140, 132));
  ListChampsAExporter = liste(GroupBoxChamps, "ListChampsAExporter", QRect(270, 20, 140, 132));
  BtnAjouterChamps = Bouton(GroupBoxChamps, "BtnAjouterChamps", Traduire("FicExporAjouter"), 0, QRect(156, 20, 108, 20));
  BtnSupprimerChamps = Bouton(GroupBoxChamps, "BtnSupprimerChamps", Traduire("FicExporSupprimer"), 0, QRect(156, 42, 108, 20));
  BtnTous = Bouton(GroupBoxChamps, "BtnTous", Traduire("FicExporTous"), 0, QRect(156, 64, 108, 20));
  BtnAucun = Bouton(GroupBoxChamps, "BtnAucun", Traduire("FicExporAucun"), 0, QRect(156, 86, 108, 20));
  // The two arrows belong to the list of chosen fields and move its selected row;
  // MettreAJourBoutons greys them at either end.
  BoutonMonter = ListChampsAExporter->AjouterBoutonAscenseur(true, 0);
  BoutonMonter->setObjectName(QStringLiteral("BoutonMonter"));
  BoutonMonter->ChargerGlyphe("FlecheVersLeHautPourListe");
  BoutonDescendre = ListChampsAExporter->AjouterBoutonAscenseur(true, 1);
  BoutonDescendre->setObjectName(QStringLiteral("BoutonDescendre"));
  BoutonDescendre->ChargerGlyphe("FlecheVersLeBasPourListe");

  GroupBoxVisualisation = groupe(c, "GroupBoxVisualisation", "FicExporSelVisualisation", QRect(8, 302, 788, 200));
  AffListe = new TXeSkinListe(GroupBoxVisualisation);
  AffListe->setObjectName(QStringLiteral("AffListe"));
  AffListe->setGeometry(10, 20, 768, 170);
  XeSkinListeSimple::Preparer(*AffListe, 16, 0, false);
  // One column wider than any line, each row the preview line of its rank.
  AffListe->AjouterColonne(
      "1", 8000, nullptr, nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // The rows are drawn on demand from apercu_, so the list holds no text itself. A row
        // outside the vector is drawn empty rather than read past its end.
        const int i = ligne - l.FixedRows();
        const std::string texte =
            i >= 0 && static_cast<std::size_t>(i) < apercu_.size() ? apercu_[static_cast<std::size_t>(i)] : std::string();
        l.Canvas().EcrireTexteCellule(r, 5, 0, texte, 0);
      },
      nullptr, "");
  BoutonVoir = Bouton(c, "BoutonVoir", Traduire("FicExporBoutonVoir"), 0, QRect(488, 506, 100, 26));
  GoExport = Bouton(c, "GoExport", Traduire("FicExporGoExport"), 0, QRect(592, 506, 100, 26));
  BtnFermer = Bouton(c, "BtnFermer", Traduire("FicExporBtnFermer"), mrCancel, QRect(696, 506, 100, 26));
  c->setMinimumSize(804, 536);
  resize(820, 585);

  // Qt sends currentIndexChanged for changes made by code as well as by the user, hence the flag
  // tested here and in the other handlers.
  connect(ChoixItems, &QComboBox::currentIndexChanged, this, [this] {
    if (!enChargement_) ChoixItemsChange();
  });
  connect(ComboChoixPeriode, &QComboBox::currentIndexChanged, this, [this] {
    if (!enChargement_) ComboChoixPeriodeExportChange();
  });
  for (QRadioButton* r : {ExportDBase, ExportFixe, ExportSepare})
    connect(r, &QRadioButton::toggled, this, [this, r](bool coche) {
      // A change of choice toggles two buttons, the one released and the one checked. Only the
      // checked one is handled, so the choice is processed once.
      if (coche && !enChargement_) ChoixExportClick(ControlesFiches::Tag(r));
    });
  for (QRadioButton* r : {SelTab, SelEspace, SelVirgule, SelPointVirgule, SelAutre})
    connect(r, &QRadioButton::toggled, this, [this, r](bool coche) {
      if (coche && !enChargement_) ChoixSeparateurClick(ControlesFiches::Tag(r));
    });
  connect(EditAutre, &QLineEdit::textChanged, this, [this] {
    if (!enChargement_) EditAutreChange();
  });
  connect(EditSepRessource, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (enChargement_) return;
    // The stored separator is cut to two characters of the string, whatever the field returns.
    WinImportExport::ParametresImportExport().SeparateurRessources = DepuisQString(t).substr(0, 2);
    ViderApercu();
  });
  // A pointer to member lets one lambda serve the three check boxes. Each stores 1 or 0 and drops
  // the preview, which was made with the former setting.
  const auto option = [this](QCheckBox* b, std::uint8_t TParametresImportExport::*champ) {
    connect(b, &QCheckBox::toggled, this, [this, champ](bool coche) {
      if (enChargement_) return;
      WinImportExport::ParametresImportExport().*champ = coche ? 1 : 0;
      ViderApercu();
    });
  };
  option(CheckBoxNomsComplets, &TParametresImportExport::NomsComplets);
  option(ChampsPremiereLigne, &TParametresImportExport::PremiereLigneNomsDeChamps);
  option(CheckBoxCoursDeployes, &TParametresImportExport::CoursDeployes);
  connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
  connect(BtnAjouterChamps, &QPushButton::clicked, this, [this] { BtnAjouterChampsClick(); });
  ListChampsDisponibles->OnDblClick = [this](TZemCustomList&) { BtnAjouterChampsClick(); };
  connect(BtnSupprimerChamps, &QPushButton::clicked, this, [this] { BtnSupprimerChampsClick(); });
  ListChampsAExporter->OnDblClick = [this](TZemCustomList&) { BtnSupprimerChampsClick(); };
  connect(BtnTous, &QPushButton::clicked, this, [this] { BtnTousClick(); });
  connect(BtnAucun, &QPushButton::clicked, this, [this] { BtnAucunClick(); });
  connect(BoutonMonter, &QAbstractButton::clicked, this, [this] { BtnUpClick(); });
  connect(BoutonDescendre, &QAbstractButton::clicked, this, [this] { BtnDownClick(); });
  // Selecting a row in one list clears the selection of the other.
  // Selecting a row in one list clears the selection of the other.
  const auto surSelection = [this](TXeSkinListe* champs, TXeSkinListe* autre) {
    // The two pointers are captured by value because this handler outlives the call that installs
    // it.
    champs->SurSelection = [this, champs, autre](TZemCustomList&) {
      if (enChargement_) return;
      if (RangSelectionne(*champs) >= 0) {
        // The flag is raised so that the other list's own selection handler returns at once if
        // clearing it triggers that handler; the two lists would otherwise answer each other.
        enChargement_ = true;
        autre->ViderSelection();
        enChargement_ = false;
      }
      MettreAJourBoutons();
    };
  };
  surSelection(ListChampsDisponibles, ListChampsAExporter);
  surSelection(ListChampsAExporter, ListChampsDisponibles);
  connect(BoutonVoir, &QPushButton::clicked, this, [this] { BoutonVoirClick(); });
  connect(GoExport, &QPushButton::clicked, this, [this] { GoExportClick(); });
  connect(BtnFermer, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  // Makes the open dialog reachable through the global pointer; the destructor takes it back.
  FicExpor::FicheExport = this;
  MettreAJourBoutons();
}

// Releases the period lists built by FormShow. The global pointer is cleared only if it still
// designates this dialog, so that another one registered since is left in place.
TFicheExport::~TFicheExport() {
  for (TListePeriodes& liste : listesPeriodes_) WinAffPeriodeCalendrier::LibererListePeriodes(liste);
  if (FicExpor::FicheExport == this) FicExpor::FicheExport = nullptr;
}

// Loads the parameters into the controls, arranges the dialog, then chooses the kind. The order
// matters: the format is applied before the kind, whose choice proposes the file name, and the
// periods are filled last because they depend on the kind finally accepted.
void TFicheExport::FormShow() {
  auto& p = WinImportExport::ParametresImportExport();
  // Without the flag each setChecked or setText below would run its handler and write half-loaded
  // values back into the parameters.
  enChargement_ = true;
  CheckBoxNomsComplets->setChecked(p.NomsComplets != 0);
  ChampsPremiereLigne->setChecked(p.PremiereLigneNomsDeChamps != 0);
  CheckBoxCoursDeployes->setChecked(p.CoursDeployes != 0);
  EditSepRessource->setText(VersQString(std::string(p.SeparateurRessources)));
  (p.TypeFichier == 0 ? ExportDBase : p.TypeFichier == 1 ? ExportFixe : ExportSepare)->setChecked(true);
  switch (p.SeparateurChamps) {
    case 9: SelTab->setChecked(true); break;
    case 32: SelEspace->setChecked(true); break;
    case 44: SelVirgule->setChecked(true); break;
    case 59: SelPointVirgule->setChecked(true); break;
    // A separator that has no button of its own is shown in the free field. The value 0, meaning
    // none was given, is shown as "?", the character Executer uses in that case.
    default:
      SelAutre->setChecked(true);
      EditAutre->setText(VersQString(p.SeparateurChamps == 0 ? std::string("?")
                                                               : std::string(1, static_cast<char>(p.SeparateurChamps))));
  }
  EditNomFichier->clear();
  enChargement_ = false;
  // The period shown is the one proposed; the period choice takes room
  // only when the base has a calendar.
  WinExpor::SemainesExport = WinDomaine::SemainesSelectionnees;
  periodeExport_ = WinDomaine::PeriodeSelectionnee;
  // The ranks start at 1 and the array at 0: rank 1 fills the first list, rank 2 the second.
  for (std::uint32_t rang = 1; rang <= 2; ++rang)
    WinAffPeriodeCalendrier::ConstruireListePeriodes(rang, listesPeriodes_[rang - 1],
                                                     WinAffPeriodeCalendrier::ModePeriodes);
  const bool avecPeriodes = WinAffPeriodeCalendrier::NombreDEntrees(listesPeriodes_[0]) +
                                WinAffPeriodeCalendrier::NombreDEntrees(listesPeriodes_[1]) >
                            0;
  GroupBoxChoixPeriode->setVisible(avecPeriodes);
  // Height gained by the period box and its margin. The destination box goes from 63 to 124, just
  // below the period box that ends at 115, and the field lists grow by as much to keep the columns
  // level.
  const int d = avecPeriodes ? 61 : 0;
  GroupBoxFichier->move(8, 63 + d);
  GroupBoxOption->move(8, 170 + d);
  GroupBoxType->move(376, 170 + d);
  GroupBoxChamps->resize(420, 160 + d);
  ListChampsDisponibles->resize(140, 132 + d);
  ListChampsAExporter->resize(140, 132 + d);
  GroupBoxVisualisation->move(8, 302 + d);
  BoutonVoir->move(488, 506 + d);
  GoExport->move(592, 506 + d);
  BtnFermer->move(696, 506 + d);
  Client()->setMinimumSize(804, 536 + d);
  resize(820, 585 + d);
  // Called directly because the format button was checked with the handlers muted. On a first
  // display nomFichierGenre_ is still empty, so no file name is proposed yet; ChoisirGenre does
  // it.
  ChoixExportClick(p.TypeFichier);
  // The kind follows the list the current display shows; another display
  // keeps the last kind.
  if (FicImpor::Services.GenreListeCourante) {
    // Indexed by the number of the displayed list: 1 is the subjects, 4 the students. Entry 0 and
    // the numbers beyond the table give -1, which leaves the last kind in place.
    constexpr std::array<int, 8> DeLaListe = {-1, WinExpor::GenreMatieres, WinExpor::GenreProfesseurs,
                                              WinExpor::GenreClasses, WinExpor::GenreEleves,
                                              WinExpor::GenreGroupes, WinExpor::GenreSalles, WinExpor::GenreCours};
    // Drops the top bit and keeps the list number: 0x82 and 0x02 both give 2, the teachers.
    const std::uint8_t liste = FicImpor::Services.GenreListeCourante() & 0x7F;
    int genre = liste < DeLaListe.size() ? DeLaListe[liste] : -1;
    // The services displays: by class when it shows the classes' services.
    if (liste == 9 && WinExpor::Services.ServicesAffiches)
      genre = WinExpor::Services.ServicesAffiches() == 2 ? WinExpor::GenreServicesClasses
                                                          : WinExpor::GenreServicesProfesseurs;
    // The test on the row count excludes the students when the base does not manage them, since
    // their row is then absent.
    if (genre >= 0 && FicExpor::GenreDisponible(genre) && genre < ChoixItems->count())
      FicExpor::GenreCourant = genre;
  }
  // The kind outlives the dialog, so one kept from an earlier opening may have no row in this one.
  if (!FicExpor::GenreDisponible(FicExpor::GenreCourant) || FicExpor::GenreCourant >= ChoixItems->count())
    FicExpor::GenreCourant = 0;
  // A services kind can be refused, with a message, when the display does not show those services.
  // The subjects have no such condition and serve as the fallback.
  if (!ChoisirGenre(FicExpor::GenreCourant)) ChoisirGenre(WinExpor::GenreMatieres);
  RemplirPeriodes();
  MettreAJourBoutons();
}

// Makes a kind current and refreshes what depends on it: options, file name, field lists. When it
// returns false nothing has changed, and the caller must put the combo box back in line with
// GenreCourant.
bool TFicheExport::ChoisirGenre(int genre) {
  if (!FicExpor::GenreDisponible(genre) || genre >= ChoixItems->count()) return false;
  // The services are those the services display shows.
  if (genre == WinExpor::GenreServicesProfesseurs || genre == WinExpor::GenreServicesClasses) {
    // Without the service the value is 0, which matches neither 1 (by teacher) nor 2 (by class):
    // both kinds are then refused.
    const int affiches = WinExpor::Services.ServicesAffiches ? WinExpor::Services.ServicesAffiches() : 0;
    const bool parClasse = genre == WinExpor::GenreServicesClasses;
    if (affiches != (parClasse ? 2 : 1)) {
      VclDialogue::AfficherMessage(true,
                                   Traduire(parClasse ? "FicExporImpossibleExporterSevicesClasses"
                                                      : "FicExporImpossibleExporterSevicesProfesseurs"),
                                   "", gmInformation, {mdbOk});
      return false;
    }
  }
  // Set before the lists are filled, because OrdreExport and the labels are looked up from this
  // global.
  FicExpor::GenreCourant = genre;
  // Muted, or setting the index would call ChoixItemsChange, which calls this method again.
  enChargement_ = true;
  ChoixItems->setCurrentIndex(genre);
  enChargement_ = false;
  // Must come before ProposerNomFichier, which builds the name from it.
  nomFichierGenre_ = Genres[static_cast<std::size_t>(genre)].Fichier;
  CheckBoxCoursDeployes->setEnabled(genre == WinExpor::GenreCours);
  ComboChoixPeriode->setEnabled(genre == WinExpor::GenreCours);
  CheckBoxNomsComplets->setEnabled(genre == WinExpor::GenreGroupes || genre == WinExpor::GenreClasses ||
                                   genre == WinExpor::GenreCours);
  ProposerNomFichier();
  RemplirListes();
  return true;
}

// Splits the field codes of the kind between the two lists: the chosen ones in export order, the
// others by rising code. With four fields and the order {3, 1, 0, 0}, the chosen list shows 3 then
// 1, the available list 2 then 4. Call it after any change to the order or the kind.
void TFicheExport::RemplirListes() {
  const auto ordre = FicExpor::OrdreExport();
  const int n = FicExpor::NombreChampsExport();
  const auto& libelles = WinImportExport::LibellesExport(FicExpor::IndiceLibellesExport(FicExpor::GenreCourant));
  // Codes start at 1 and captions at 0. A code without a caption gives an empty text instead of
  // reading outside the captions.
  const auto libelle = [&](int code) {
    return code >= 1 && static_cast<std::size_t>(code) <= libelles.size()
               ? libelles[static_cast<std::size_t>(code - 1)]
               : std::string();
  };
  // One slot more than there are fields, so that a code is used as the index directly; slot 0
  // stays unused.
  std::vector<bool> disponible(static_cast<std::size_t>(n) + 1, true);
  enChargement_ = true;
  libellesChoisis_.clear();
  for (int i = 0; i < n && ordre[static_cast<std::size_t>(i)] != 0; ++i) {
    const int code = ordre[static_cast<std::size_t>(i)];
    // A code out of range marks nothing as taken but still gets its row below. Row i of the chosen
    // list must stay entry i of the order, since the remove and move buttons rely on that match.
    if (code >= 1 && code <= n) disponible[static_cast<std::size_t>(code)] = false;
    libellesChoisis_.push_back(libelle(code));
  }
  codesDisponibles_.clear();
  libellesDisponibles_.clear();
  for (int code = 1; code <= n; ++code)
    if (disponible[static_cast<std::size_t>(code)]) {
      // The two vectors advance together: the rank selected in the list finds its code in
      // codesDisponibles_.
      codesDisponibles_.push_back(static_cast<std::int16_t>(code));
      libellesDisponibles_.push_back(libelle(code));
    }
  DeclarerListeChamps(*ListChampsDisponibles, "Dispo", "FicExporDisponibles", libellesDisponibles_);
  DeclarerListeChamps(*ListChampsAExporter, "AExporter", "FicExporAExporter", libellesChoisis_);
  enChargement_ = false;
}

// Rebuilds the single column of a field list and sets its row count. The drawing lambdas keep a
// reference to libelles and the pointer titre, so both must live as long as the column: callers
// pass member vectors and string literals, never temporaries.
void TFicheExport::DeclarerListeChamps(TXeSkinListe& liste, const char* colonne, const char* titre,
                                       const std::vector<std::string>& libelles) {
  liste.ViderSelection();
  liste.SupprimerColonnes();
  // As wide as the list less its vertical scroll bar.
  const int largeur = std::max(20, liste.width() - liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4);
  liste.AjouterColonne(
      colonne, largeur,
      [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        l.Canvas().EcrireTexteCellule(r, 3, 1, Traduire(titre), DT_LEFT | DT_VCENTER);
      },
      nullptr,
      [&libelles](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int i = ligne - l.FixedRows();
        l.Canvas().EcrireTexteCellule(
            r, 3, 1, i >= 0 && static_cast<std::size_t>(i) < libelles.size() ? libelles[static_cast<std::size_t>(i)] : "",
            DT_LEFT | DT_VCENTER);
      },
      nullptr, "");
  // One row more than the captions, for the title row.
  liste.SetRowCount(1 + static_cast<int>(libelles.size()));
}

// Gives the rank, from 0, of the first selected field, or -1 without a selection. Row 0 is the
// title, hence the shift: row 3 of the list is rank 2.
int TFicheExport::RangSelectionne(const TXeSkinListe& liste) {
  return liste.NombreLignesSelectionnees() > 0 ? liste.LigneSelectionnee(1) - 1 : -1;
}

// Reverse of RangSelectionne. A negative rank only clears the selection, which is what the callers
// pass when the list has become empty.
void TFicheExport::SelectionnerRang(TXeSkinListe& liste, int rang) {
  liste.ViderSelection();
  if (rang >= 0) liste.SelectionnerLigne(rang + 1);
}

void TFicheExport::ChoixItemsChange() {
  ViderApercu();
  if (!ChoisirGenre(ChoixItems->currentIndex())) {
    // The user has already moved the combo box: on a refusal it returns to the kind still current,
    // without running this handler again.
    enChargement_ = true;
    ChoixItems->setCurrentIndex(FicExpor::GenreCourant);
    enChargement_ = false;
  }
  RemplirPeriodes();
  MettreAJourBoutons();
}

// Fills the combo box and periodes_ in step, so that an index in one is valid in the other. The
// courses get the entries of the two period lists; the other kinds get the single whole-year
// entry, already selected.
void TFicheExport::RemplirPeriodes() {
  const bool cours = FicExpor::GenreCourant == WinExpor::GenreCours;
  enChargement_ = true;
  ComboChoixPeriode->clear();
  ComboChoixPeriode->setPlaceholderText(VersQString(Traduire("FicExporChoisissezPeriode")));
  periodes_.clear();
  // The period 0 marks this entry as no particular period; ComboChoixPeriodeExportChange then
  // falls back on the whole year.
  const TChoixPeriode annee{TypeDomaineHebdomadaire::Intervalle(1, 52), 0};
  // The other kinds are not by period: their one choice is the whole year.
  if (!cours) {
    ComboChoixPeriode->addItem(VersQString(Traduire("FicExportAnneeComplete")));
    periodes_.push_back(annee);
  }
  int choisi = cours ? -1 : 0;
  // When the proposed period is the whole year or none, nothing is preselected for the courses and
  // the user has to choose: Executer refuses to go on while the period box is shown without a
  // choice.
  const bool toutes = periodeExport_ == 0 || periodeExport_ == WinPeriode::NumeroPeriodeAnneeComplete();
  // The loop works on a copy of each list variable, so whatever the walk does to its argument
  // leaves the member intact for the next fill and for the release in the destructor.
  for (TListePeriodes liste : listesPeriodes_)
    WinAffPeriodeCalendrier::ParcourirListePeriodes(liste, [&](const TEntreePeriode& entree) {
      if (!cours) return false;
      // Weeks and period must both match, and the first match wins. The count is read before the
      // entry is added, so it is the index that entry is about to take.
      if (!toutes && choisi < 0 && entree.Semaines == WinExpor::SemainesExport && entree.Periode == periodeExport_)
        choisi = ComboChoixPeriode->count();
      ComboChoixPeriode->addItem(VersQString(WinAffPeriodeCalendrier::LibelleEntree(entree)));
      periodes_.push_back({entree.Semaines, entree.Periode});
      return false;
    });
  // An index of -1 leaves the box without a choice and shows the placeholder text.
  ComboChoixPeriode->setCurrentIndex(choisi);
  enChargement_ = false;
}

// Starts from the whole year, weeks 1 to 52, and replaces it only with an entry that carries a
// real period. An index of -1 or an entry of period 0 therefore leaves the whole year.
void TFicheExport::ComboChoixPeriodeExportChange() {
  WinExpor::SemainesExport = TypeDomaineHebdomadaire::Intervalle(1, 52);
  periodeExport_ = WinPeriode::NumeroPeriodeAnneeComplete();
  const int i = ComboChoixPeriode->currentIndex();
  if (i >= 0 && static_cast<std::size_t>(i) < periodes_.size() && periodes_[static_cast<std::size_t>(i)].Periode) {
    WinExpor::SemainesExport = periodes_[static_cast<std::size_t>(i)].Semaines;
    periodeExport_ = periodes_[static_cast<std::size_t>(i)].Periode;
  }
  ViderApercu();
  MettreAJourBoutons();
}

// Derives the state of every button from the selections and the two caption lists, keeping none of
// its own. It has to be called after each change to either, once RemplirListes has run.
void TFicheExport::MettreAJourBoutons() {
  const int dispo = RangSelectionne(*ListChampsDisponibles);
  const int choisi = RangSelectionne(*ListChampsAExporter);
  const int nombreChoisis = static_cast<int>(libellesChoisis_.size());
  const bool aucunChoisi = nombreChoisis == 0;
  BtnAjouterChamps->setEnabled(dispo >= 0);
  BtnSupprimerChamps->setEnabled(choisi >= 0);
  BtnTous->setEnabled(!libellesDisponibles_.empty());
  BtnAucun->setEnabled(!aucunChoisi);
  BoutonMonter->setEnabled(choisi > 0);
  // The last row cannot go down: with three fields, rank 2 fails the test 2 < 2. Without a
  // selection the rank -1 is excluded by the first condition.
  BoutonDescendre->setEnabled(choisi >= 0 && choisi < nombreChoisis - 1);
  GoExport->setEnabled(!aucunChoisi);
  BoutonVoir->setEnabled(!aucunChoisi);
}

// Builds the full name from a folder and the base name of the kind. The folder already in the
// field wins, then the one last used, then the fallback below; only the file part is replaced, so
// a name typed by hand is lost when the kind or the format changes.
void TFicheExport::ProposerNomFichier() {
  std::string dossier = FIO::Dossier(DepuisQString(EditNomFichier->text()));
  if (dossier.empty()) dossier = std::string(WinImportExport::ParametresImportExport().DossierImport);
  // Else the folder of the most recent base: never a folder the program
  // happens to run in.
  if (dossier.empty()) dossier = FIO::Dossier(Registre::FichierParDefaut(WinFichier::ExtensionBase, ""));
  const std::uint8_t type = WinImportExport::ParametresImportExport().TypeFichier;
  const std::string nom = nomFichierGenre_ + (type == 0 ? ".DBF" : ".TXT");
  // Without any folder the bare name is proposed.
  EditNomFichier->setText(VersQString(dossier.empty() ? nom : FIO::JoindreChemin(dossier, nom)));
}

// Records the format and adapts what depends on it: separators make sense only for separated text,
// and the row of field names is an option of the text formats alone.
void TFicheExport::ChoixExportClick(int tag) {
  WinImportExport::ParametresImportExport().TypeFichier = static_cast<std::uint8_t>(tag);
  for (QWidget* w : std::initializer_list<QWidget*>{SelTab, SelEspace, SelVirgule, SelPointVirgule, SelAutre, EditAutre})
    w->setEnabled(tag == 2);
  ChampsPremiereLigne->setEnabled(tag != 0);
  ViderApercu();
  // Before the first kind is chosen there is no base name, and the proposal would be a lone
  // extension.
  if (!nomFichierGenre_.empty()) ProposerNomFichier();
}

// Stores the character code carried by the button. For SelAutre the first character of the free
// field replaces the 0; if that field is empty the 0 remains and Executer puts "?" in its place.
void TFicheExport::ChoixSeparateurClick(int tag) {
  auto& p = WinImportExport::ParametresImportExport();
  p.SeparateurChamps = static_cast<std::uint8_t>(tag);
  const std::string autre = DepuisQString(EditAutre->text());
  if (tag == 0 && !autre.empty()) p.SeparateurChamps = static_cast<std::uint8_t>(autre[0]);
  ViderApercu();
}

void TFicheExport::EditAutreChange() {
  auto& p = WinImportExport::ParametresImportExport();
  const std::string autre = DepuisQString(EditAutre->text());
  // Typing a character is enough to select the free separator. The button is checked with the
  // handlers muted because the value is already stored.
  if (!autre.empty()) {
    p.SeparateurChamps = static_cast<std::uint8_t>(autre[0]);
    enChargement_ = true;
    SelAutre->setChecked(true);
    // Emptying the field matters only when the free separator is in use; otherwise the tab, comma
    // or other character chosen by its button is kept.
    enChargement_ = false;
  } else if (SelAutre->isChecked()) {
    p.SeparateurChamps = 0;
  }
  ViderApercu();
}

void TFicheExport::BtnParcourirClick() {
  if (EditNomFichier->text().isEmpty()) ProposerNomFichier();
  const bool dbase = WinImportExport::ParametresImportExport().TypeFichier == 0;
  // The first filter is that of the current format; the other one and the filter for any file
  // follow.
  std::string filtre = dbase ? Traduire("FicExportFichiersDBase") + "|" + Traduire("FicExportFichiersTexte")
                             : Traduire("FicExportFichiersTexte") + "|" + Traduire("FicExportFichiersDBase");
  filtre += "|" + Traduire("FicExportTousLesFichiers");
  std::string nom = DepuisQString(EditNomFichier->text());
  // Without the file chooser, or when the user cancels, neither the name nor the remembered folder
  // changes.
  if (!WinFichier::Services.ChoisirFichier ||
      !WinFichier::Services.ChoisirFichier(
          {Traduire("FicExporDestinationdeLExport"), FIO::Dossier(nom), filtre, false}, nom))
    return;
  WinImportExport::ParametresImportExport().DossierImport = FIO::Dossier(nom);
  EditNomFichier->setText(VersQString(nom));
}

// Puts the selected field at the end of the chosen ones by writing its code over the first 0 of
// the order.
void TFicheExport::BtnAjouterChampsClick() {
  const int rangDispo = RangSelectionne(*ListChampsDisponibles);
  if (rangDispo < 0 || static_cast<std::size_t>(rangDispo) >= codesDisponibles_.size()) return;
  ViderApercu();
  // Read before RemplirListes, which rebuilds codesDisponibles_ and makes the rank stale.
  const std::int16_t code = codesDisponibles_[static_cast<std::size_t>(rangDispo)];
  auto ordre = FicExpor::OrdreExport();
  const auto fin = std::find(ordre.begin(), ordre.end(), std::int16_t{0});
  // Nothing is written when the order is full, with no 0 left, or when the code is already among
  // the chosen ones: a field appears once at most through this button.
  if (fin != ordre.end() && std::find(ordre.begin(), fin, code) == fin) *fin = code;
  RemplirListes();
  // The added field is the last one, and becomes the selected row.
  SelectionnerRang(*ListChampsAExporter, static_cast<int>(libellesChoisis_.size()) - 1);
  MettreAJourBoutons();
}

void TFicheExport::BtnSupprimerChampsClick() {
  const int rang = RangSelectionne(*ListChampsAExporter);
  if (rang < 0) return;
  ViderApercu();
  auto ordre = FicExpor::OrdreExport();
  // Closes the gap left by the removed field. The shift leaves the last slot with its old value,
  // so it must be set to 0: {3, 1, 4, 2} without rank 1 becomes {3, 4, 2, 2}, then {3, 4, 2, 0}.
  // Without that a full order would end with a duplicate.
  std::shift_left(ordre.begin() + rang, ordre.end(), 1);
  ordre.back() = 0;
  RemplirListes();
  // The selection stays at the same rank, now the next field, so that repeated clicks remove
  // several in a row. After the last row it steps back by one, and gives -1 when none is left.
  SelectionnerRang(*ListChampsAExporter, std::min(rang, static_cast<int>(libellesChoisis_.size()) - 1));
  MettreAJourBoutons();
}

void TFicheExport::BtnTousClick() {
  ViderApercu();
  auto ordre = FicExpor::OrdreExport();
  // Writes 1, 2, 3 and so on: besides adding the missing fields, this replaces any order the user
  // had arranged.
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<std::int16_t>(i + 1);
  RemplirListes();
  MettreAJourBoutons();
}

void TFicheExport::BtnAucunClick() {
  ViderApercu();
  auto ordre = FicExpor::OrdreExport();
  std::fill(ordre.begin(), ordre.end(), std::int16_t{0});
  RemplirListes();
  MettreAJourBoutons();
}

// Swaps the field with the one above in the stored order, then selects it at its new rank so that
// the arrow can be clicked again. The first row does not move.
void TFicheExport::BtnUpClick() {
  const int rang = RangSelectionne(*ListChampsAExporter);
  if (rang <= 0) return;
  ViderApercu();
  auto ordre = FicExpor::OrdreExport();
  std::swap(ordre[static_cast<std::size_t>(rang)], ordre[static_cast<std::size_t>(rang - 1)]);
  RemplirListes();
  SelectionnerRang(*ListChampsAExporter, rang - 1);
  MettreAJourBoutons();
}

void TFicheExport::BtnDownClick() {
  const int rang = RangSelectionne(*ListChampsAExporter);
  // The limit is the number of chosen fields, not the size of the order: swapping the last one
  // with the 0 that follows would put an end mark in front of it.
  if (rang < 0 || rang >= static_cast<int>(libellesChoisis_.size()) - 1) return;
  ViderApercu();
  auto ordre = FicExpor::OrdreExport();
  std::swap(ordre[static_cast<std::size_t>(rang)], ordre[static_cast<std::size_t>(rang + 1)]);
  RemplirListes();
  SelectionnerRang(*ListChampsAExporter, rang + 1);
  MettreAJourBoutons();
}

// Drops the preview lines together with the row count. The handlers call it when a setting
// changes, so that the preview never shows the result of older choices.
void TFicheExport::ViderApercu() {
  apercu_.clear();
  AffListe->SetRowCount(0);
}

void TFicheExport::BoutonVoirClick() { Executer(true); }
void TFicheExport::GoExportClick() { Executer(false); }

// Lists the rows to export before any is written, which gives the gauge its total. A row holds a
// record number and, according to the kind, its nature or its place among sub-rows; AllerALaLigne
// reads them back.
void TFicheExport::PreparerListe() {
  lignes_.clear();
  const auto ajouter = [this](const std::vector<std::uint32_t>& numeros) {
    for (std::uint32_t n : numeros) lignes_.push_back({n, 0});
  };
  switch (FicExpor::GenreCourant) {
    case WinExpor::GenreMatieres:
      ajouter(Extraits(WinMatiere::Unite(), WinMatiere::IndexExtraites, &TMatiere::EstExtraite));
      return;
    case WinExpor::GenreEleves:
      ajouter(Extraits(WinEleve::Unite(), WinEleve::IndexExtraits, &TEleve::EstExtrait));
      return;
    default: break;
  }
  if (FicExpor::GenreCourant == WinExpor::GenreCours) {
    PreparerCours();
    return;
  }
  if (FicExpor::GenreCourant == WinExpor::GenreServicesProfesseurs ||
      FicExpor::GenreCourant == WinExpor::GenreServicesClasses) {
    // For the services the number kept in a row is not a record number but an index into
    // lignesServices_, which must therefore stay unchanged until the export ends.
    lignesServices_ = WinExpor::Services.LignesServices ? WinExpor::Services.LignesServices()
                                                        : std::vector<WinExpor::TLigneServiceExport>();
    for (std::size_t i = 0; i < lignesServices_.size(); ++i) lignes_.push_back({static_cast<std::uint32_t>(i), 0});
    return;
  }
  const auto& s = WinExpor::Services;
  // The list windows supply their rows as they display them, with the nature of each. The rooms
  // are the last case, the other kinds having been dealt with above.
  const auto& lignesListe = FicExpor::GenreCourant == WinExpor::GenreProfesseurs ? s.LignesProfesseurs
                            : FicExpor::GenreCourant == WinExpor::GenreGroupes   ? s.LignesGroupes
                            : FicExpor::GenreCourant == WinExpor::GenreClasses   ? s.LignesClasses
                                                                                 : s.LignesSalles;
  if (lignesListe) {
    // Reset for each export, then set as soon as one row of the groups is something other than a
    // group.
    WinExpor::ComposantesEnLignes = false;
    for (const WinExpor::TLigneListe& l : lignesListe()) {
      lignes_.push_back({l.Numero, l.Genre});
      if (FicExpor::GenreCourant == WinExpor::GenreGroupes && l.Genre != WinExpor::LigneGroupe)
        WinExpor::ComposantesEnLignes = true;
    }
    return;
  }
  // Without the list windows: the extracted records in the order of their
  // names.
  switch (FicExpor::GenreCourant) {
    case WinExpor::GenreProfesseurs:
      ajouter(Extraits(WinProfesseur::Unite(), WinProfesseur::IndexExtraits, &TProfesseur::EstExtrait));
      break;
    case WinExpor::GenreGroupes:
      ajouter(Extraits(WinGroupe::Unite(), WinGroupe::IndexExtraits, &TGroupe::EstExtrait));
      break;
    case WinExpor::GenreClasses:
      ajouter(Extraits(WinClasse::Unite(), WinClasse::IndexExtraites, &TClasse::EstExtraite));
      break;
    case WinExpor::GenreSalles:
      ajouter(Extraits(WinSalle::Unite(), WinSalle::IndexExtraites, &TSalle::EstExtraite));
      break;
    default: break;
  }
}

// Lists the rows of the courses after adjusting their visibility and extraction. Both adjustments
// change the shared course data, so each sets a flag that makes RetablirCours undo it.
void TFicheExport::PreparerCours() {
  // The courses of the export period are the visible ones; a child course
  // follows its parent's extraction unless the courses list shows it.
  if (periodeExport_ != 0) {
    WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(periodeExport_);
    visibiliteChangee_ = true;
  }
  if (!WinExpor::Services.CoursFilsAffiches || !WinExpor::Services.CoursFilsAffiches()) {
    WinCours::PropagerExtractionAuxCoursFils(true);
    extractionPropagee_ = true;
  }
  TGardePosition garde(WinCours::Unite());
  std::int32_t indiceFils = 0, nombreFils = 0;
  // The order of this index is essential: the loop stops at the first course that does not
  // qualify, and expects the children right after their parent.
  for (std::uint32_t n : WinCours::Unite().NumerosDansLOrdre(WinCours::IndexTri)) {
    if (!WinCours::Unite().AllerA(n)) continue;
    const TCours& c = *WinCours::Unite().Tampon();
    // The qualifying courses come first in the index, so the first one that is not teaching, not
    // in the domain or not extracted ends the list.
    if (c.StatutCours != WinCours::Enseignement || !c.DansDomaine || !c.EstExtrait) break;
    if (c.Parente == WinCours::CoursPereDeFils) {
      // A parent gives no row; its children number theirs under it.
      nombreFils = static_cast<std::int32_t>(WinRelationCours::NombreDeCoursFilsDuCoursCourant());
      indiceFils = 0;
      continue;
    }
    if (c.Parente == WinCours::CoursFils) {
      lignes_.push_back({n, 0, ++indiceFils, nombreFils});
      continue;
    }
    // Asked of the current course, hence after AllerA. A course that gives 3 lines is entered
    // three times under the same number, told apart by the rank k; one that gives 0 is left out.
    const std::int32_t rangs = WinExpor::NombreLignesCoursCourant();
    for (std::int32_t k = 1; k <= rangs; ++k) lignes_.push_back({n, 0, k, rangs});
  }
}

// Undoes what PreparerCours changed. Each flag is lowered once handled, so the call does nothing
// for the other kinds or when repeated.
void TFicheExport::RetablirCours() {
  if (extractionPropagee_) {
    // The children go back to the extraction state that the courses list calls for at this moment.
    const bool fils = WinExpor::Services.CoursFilsAffiches && WinExpor::Services.CoursFilsAffiches();
    WinCours::PropagerExtractionAuxCoursFils(fils);
    extractionPropagee_ = false;
  }
  if (visibiliteChangee_) {
    WinAffDomaine::ActualiserVisibiliteDesCours();
    visibiliteChangee_ = false;
  }
}

// Makes row i current for the columns: it positions the table of the kind and sets the WinExpor
// globals that complete the record. It returns false past the last row, which the callbacks of
// Executer pass on as the end, and also when the record cannot be reached.
bool TFicheExport::AllerALaLigne(std::size_t i) {
  if (i >= lignes_.size()) return false;
  const TLigne& l = lignes_[i];
  switch (FicExpor::GenreCourant) {
    case WinExpor::GenreCours:
      WinExpor::IndiceSousLigne = l.SousLigne;
      WinExpor::NombreSousLignes = l.SousLignes;
      return WinCours::Unite().AllerA(l.Numero);
    case WinExpor::GenreServicesProfesseurs:
    case WinExpor::GenreServicesClasses:
      // No table is moved here: the row comes whole from the list taken by PreparerListe.
      WinExpor::LigneServiceExport = lignesServices_[l.Numero];
      return true;
    case WinExpor::GenreMatieres: return WinMatiere::Unite().AllerA(l.Numero);
    case WinExpor::GenreEleves: return WinEleve::Unite().AllerA(l.Numero);
    case WinExpor::GenreProfesseurs: return WinProfesseur::Unite().AllerA(l.Numero);
    case WinExpor::GenreSalles: return WinSalle::Unite().AllerA(l.Numero);
    // A row of the groups may be a group, a class or a part of a class, each in its own table. The
    // same number means different records in each, so the nature has to be tested before the move.
    case WinExpor::GenreGroupes:
      WinExpor::GenreLigneGroupes = l.Genre;
      return l.Genre == WinExpor::LigneGroupe ? WinGroupe::Unite().AllerA(l.Numero)
             : l.Genre == WinExpor::LigneClasse ? WinClasse::Unite().AllerA(l.Numero)
                                                : WinRessource::UniteRessource(TGenreRessource::PartieDeClasse)->AllerA(l.Numero);
    case WinExpor::GenreClasses:
      WinExpor::GenreLigneClasses = l.Genre;
      // The nature 0 is the class itself; any other is a part of a class.
      return l.Genre == 0 ? WinClasse::Unite().AllerA(l.Numero)
                          : WinRessource::UniteRessource(TGenreRessource::PartieDeClasse)->AllerA(l.Numero);
    default: return false;
  }
}

// Counts the row just finished. The total is the number of rows listed, already final when the
// first row is asked for.
void TFicheExport::AvancerProgression() {
  ++compteur_;
  if (patience_)
    patience_->SetValeur(FicExpor::ValeurProgression(compteur_, static_cast<std::int32_t>(lignes_.size())));
}

// Runs the preview or the export. The checks and questions come first and may leave without any
// trace on the dialog; then the dialog is disabled, the rows are listed, and the component pulls
// them through the two callbacks. The outcome is told at the end, except for a preview, which
// simply appears.
void TFicheExport::Executer(bool apercu) {
  auto& p = WinImportExport::ParametresImportExport();
  // The courses are those of a period: one must be chosen.
  if (FicExpor::GenreCourant == WinExpor::GenreCours && !GroupBoxChoixPeriode->isHidden() &&
      ComboChoixPeriode->currentIndex() < 0) {
    VclDialogue::AfficherMessage(true, Traduire("FicExportChoisirPeriode"), "", gmInformation, {mdbOk});
    return;
  }
  // The component is a member used again from one run to the next, so both branches set the
  // format, the destination and the separator afresh.
  TFichierExport& e = composant_;
  std::string fichier;
  if (apercu) {
    e.Repertoire.clear();
    // The preview is text in memory even when the chosen format is dBase.
    e.TypeExport = TFichierExport::TFormat::Texte;
    e.Destination = TFichierExport::TDestination::Memoire;
    e.Separateur.clear();
    if (p.TypeFichier == 2) {
      // A tab would not be visible in the list, so the preview shows it as "->". The file gets the
      // real character.
      if (p.SeparateurChamps == 9)
        e.Separateur = "->";
      else if (p.SeparateurChamps != 0)
        e.Separateur = std::string(1, static_cast<char>(p.SeparateurChamps));
      if (e.Separateur.empty() && SelAutre->isChecked()) {
        e.Separateur = "?";
        EditAutre->setText(QStringLiteral("?"));
      }
    }
  } else {
    // The name the file will really have: the question is about that file.
    if (EditNomFichier->text().trimmed().isEmpty()) ProposerNomFichier();
    fichier = FicExpor::NomAvecExtension(DepuisQString(EditNomFichier->text()), p.TypeFichier);
    EditNomFichier->setText(VersQString(fichier));
    e.TypeExport = p.TypeFichier == 0 ? TFichierExport::TFormat::DbaseIII : TFichierExport::TFormat::Texte;
    e.Separateur.clear();
    if (p.TypeFichier == 2) {
      if (p.SeparateurChamps == 0) {
        e.Separateur = "?";
        // The handlers are not muted here: if this changes the text, EditAutreChange stores "?" as
        // the separator in the parameters as well.
        EditAutre->setText(QStringLiteral("?"));
      } else {
        e.Separateur = std::string(1, static_cast<char>(p.SeparateurChamps));
      }
    }
    // Asked before any folder is created or control disabled, so any answer but yes leaves things
    // as they were.
    if (FIO::EntreeExiste(fichier) &&
        VclDialogue::AfficherMessage(true, Format(Traduire("FicExporUnFichierExisteDeja"), fichier, "\n"), "",
                                     gmConfirmation,
                                     {mdbYes, mdbNo}) != mrYes)
      return;
    const std::string dossier = FIO::Dossier(fichier);
    if (!dossier.empty()) FIO::CreerRepertoires(dossier);
    e.Repertoire = dossier;
    e.NomFichier = FIO::NomSeul(fichier);
    e.Destination = TFichierExport::TDestination::Fichier;
  }
  e.Entete = p.PremiereLigneNomsDeChamps ? TFichierExport::TEntete::Oui : TFichierExport::TEntete::Non;
  // The folder is remembered for the next proposal even if the writing then fails.
  if (!apercu) p.DossierImport = FIO::Dossier(fichier);

  // The dialog and its buttons come back whatever happens, a write that
  // fails included.
  struct TRestauration {
    TFicheExport& f;
    ~TRestauration() {
      // The rows are dropped and the courses restored before the dialog answers again, since both
      // served this run only.
      f.patience_.reset();
      f.BtnFermer->setEnabled(true);
      f.lignes_.clear();
      f.lignesServices_.clear();
      f.RetablirCours();
      // The waiting messages are handled while the dialog is still disabled, so that clicks made
      // during the export do not start another one.
      Noyau::TraiterMessages();
      f.setEnabled(true);
    }
  };
  setEnabled(false);
  BtnFermer->setEnabled(false);
  // Created just after the controls are disabled, so that every way out from here, an exception
  // included, enables them again.
  TRestauration restauration{*this};
  patience_ = Patience::CreerFenetrePatience(Traduire("FicExporExportationEnCours"), {});
  patience_->SetValeurMin(0);
  patience_->SetValeurMax(100);
  // Declared after the restoration, therefore destroyed before it: the display of the gauge ends
  // while the patience_ object it refers to still exists.
  std::optional<TAffichagePatience> affichee;
  affichee.emplace(*patience_);
  PreparerListe();
  // Emptied before the run, as the callbacks append to apercu_ line by line.
  if (apercu) ViderApercu();
  // Opens the walk on row 0. With nothing to export it returns false at once and the gauge is set
  // to full. The field names go in the preview only if the option is on, and a line is cut at 3000
  // characters.
  e.SurAccederAuPremier = [this, apercu](TFichierExport& x) {
    compteur_ = 0;
    ligne_ = 0;
    if (apercu && x.Entete == TFichierExport::TEntete::Oui) apercu_.push_back(x.XEnteteMem.substr(0, 3000));
    const bool ok = AllerALaLigne(0);
    if (!ok && patience_) patience_->SetValeur(100);
    return ok;
  };
  // Called once a row has been formed: its text is kept before moving on, because the next row
  // will replace it. The move uses the incremented rank, so the call after the last row returns
  // false.
  e.SurAvancer = [this, apercu](TFichierExport& x) {
    if (apercu) apercu_.push_back(x.XChaineMem.substr(0, 3000));
    AvancerProgression();
    const bool ok = AllerALaLigne(++ligne_);
    if (!ok && patience_) patience_->SetValeur(100);
    return ok;
  };
  WinExpor::DefinitionsColonnes(e, FicExpor::GenreCourant);
  // The line number is a global and would otherwise continue from the previous run.
  WinExpor::NumeroLigneExport = 0;
  try {
    e.Executer(false);
  } catch (const std::exception& erreur) {
    // The gauge is withdrawn before the message, so that it does not stay displayed while the user
    // reads.
    affichee.reset();
    VclDialogue::AfficherMessage(true, Format(Traduire("FicExportEcritureImpossible"), fichier, erreur.what()), "",
                                 gmInformation, {mdbOk});
    return;
  }
  affichee.reset();
  if (apercu) {
    // The list draws from apercu_, so giving it the row count is enough to show the lines.
    AffListe->SetRowCount(static_cast<int>(apercu_.size()));
  } else if (e.Statut() == vclexpor::StatutOuvertureImpossible) {
    VclDialogue::AfficherMessage(true, Traduire("FicExportEcritureFichierDejaOuvert") + "\n" +
                                     Traduire("FicExporFichierDejaOuvert_"),
                                 "", gmInformation, {mdbOk});
  } else {
    VclDialogue::AfficherMessage(true, Traduire("FicExporExportTermine"), "", gmInformation,
                                 {mdbOk});
  }
}

namespace FicExpor {

// The dialog lives on the stack for the time of the modal loop. FormShow is called by hand
// beforehand, as the constructor leaves the controls without values.
void OuvrirExport() {
  TFicheExport fiche(FenetreDeRattachement());
  fiche.FormShow();
  fiche.ShowModal();
}

// Registers the texts that Traduire looks up when the dialog is built, so it must run before
// OuvrirExport. The kind starts at 0, the first row of the list.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicExpor);
  GenreCourant = 0;
}

void Finaliser() { FicheExport = nullptr; }

}  // namespace FicExpor
}  // namespace zem
