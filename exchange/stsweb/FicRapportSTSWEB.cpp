/*
 * Shows in a modal window what an import run brought in, one label per line definition.
 * AfficherRapport, hooked into ImportExport::Services by Initialiser, hands the run to the form
 * before showing it, since each text is computed from that run when the window appears. showEvent
 * then leads to FormShow, which drops the previous labels, rebuilds the definitions and passes
 * each one to AjouterLigne. The text comes from TexteRubrique, and an empty text is the signal
 * that the line is left out. PositionLigne is the shared vertical cursor: it moves down with each
 * label and finally places the button and sets the height.
 */
#include "exchange/stsweb/FicRapportSTSWEB.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

using Traduction::Traduire;

// Keys are looked up by Traduire, so those named in DefinirRubriques must match these exactly. The
// labels of counted lines are worded to follow a number, as in "31 professeurs".
const Traduction::TTexte TextesFicRapportSTSWEB[] = {
    {"FicRapportSTSWEBTitre", "Rapport de construction"},
    {"FicRapportSTSWEBEntete",
     "A l'issue de la construction à partir de SCONET, ZEM a récupéré les données suivantes :"},
    {"FicRapportSTSWEBFermer", "&Fermer"},
    {"FicRapportSTSWEBUAJ", "L'établissement"},
    {"FicRapportSTSWEBMEF", "MEF"},
    {"FicRapportSTSWEBMatiere", "matières"},
    {"FicRapportSTSWEBProfesseur", "professeurs"},
    {"FicRapportSTSWEBClasse", "classes"},
    {"FicRapportSTSWEBServices", "et leurs services"},
    {"FicRapportSTSWEBDonneesComplementaire", "Les données complémentaires :"},
    {"FicRapportSTSWEBAHE", "les types d'activités hors enseignement"},
    {"FicRapportSTSWEBCivilite", "les civilités"},
    {"FicRapportSTSWEBIndemnite", "les droits aux indemnités"},
    {"FicRapportSTSWEBTauxPonderation", "les taux de pondération"},
    {"FicRapportSTSWEBModaliteCours", "les modalités de cours"},
    {"FicRapportSTSWEBContrat", "les contrats"},
};

// Pixels left under the heading, after a line that asks for space, and below the button.
constexpr int Ecart = 5;

}  // namespace

// The sizes given here are provisional: FormCreate fits the heading to its text and FormShow
// places the button. FormCreate comes last because it uses both controls. The run is not read
// here, so it may still be null.
TFicheRapportSTSWEB::TFicheRapportSTSWEB(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheRapportSTSWEB"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  LabelTitre = ControlesFiches::Label(c, "LabelTitre", "", QRect(Bordure, Bordure, LargeurLignes, 18));
  LabelTitre->setWordWrap(true);
  BtnFermer = ControlesFiches::Bouton(c, "BtnFermer", "", mrOk, QRect(0, 0, 95, 25));
  BtnFermer->SetDefault(true);
  FormCreate();
}

TFicheRapportSTSWEB::~TFicheRapportSTSWEB() { FormDestroy(); }

// The height is asked for after the text is set, because it depends on how the text wraps at that
// width; FormShow starts the lines from the resulting bottom edge.
void TFicheRapportSTSWEB::FormCreate() {
  SetCaption(Traduire("FicRapportSTSWEBTitre"));
  LabelTitre->setText(VersQString(Traduire("FicRapportSTSWEBEntete")));
  LabelTitre->resize(LargeurLignes, LabelTitre->heightForWidth(LargeurLignes));
  BtnFermer->SetCaption(Traduire("FicRapportSTSWEBFermer"));
}

// Only the definitions are dropped. The labels are children of Client() and are deleted with it.
void TFicheRapportSTSWEB::FormDestroy() { Rubriques.clear(); }

// The lines are built at each show event and not in the constructor, since the run is assigned
// between the two.
void TFicheRapportSTSWEB::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

// Rebuilds the definitions in display order, translating the labels again each time.
void TFicheRapportSTSWEB::DefinirRubriques() {
  using R = TDefinitionRubrique;
  // The styles are bits that combine: compte is 1 | 4 = 5, bold with a number in front.
  constexpr std::uint8_t gras = R::StyleGras, compte = R::StyleGras | R::StyleNombre,
                         retrait = R::StyleRetrait;
  struct TLigne {
    std::uint8_t style;
    bool espace;
    const char* table;
    const char* cle;
    R::TSurTexte surTexte;
  };
  // Each row gives style, space after, table class, text key and special text maker. An empty
  // table class makes a plain heading, shown whatever the run read; it asks for no space so that
  // its indented list follows directly.
  const TLigne lignes[] = {
      {gras, true, "TTableImportExportUAJ", "FicRapportSTSWEBUAJ", nullptr},
      {compte, true, "TTableImportExportMEF", "FicRapportSTSWEBMEF", nullptr},
      {compte, true, "TTableImportExportMatiere", "FicRapportSTSWEBMatiere", nullptr},
      {compte, true, "TTableImportExportIndividu", "FicRapportSTSWEBProfesseur",
       &TFicheRapportSTSWEB::TexteProfesseurs},
      {compte, true, "TTableImportExportDivision", "FicRapportSTSWEBClasse",
       &TFicheRapportSTSWEB::TexteClasses},
      {gras, false, "", "FicRapportSTSWEBDonneesComplementaire", nullptr},
      {retrait, false, "TTableImportExportTypeAHE", "FicRapportSTSWEBAHE", nullptr},
      {retrait, false, "TTableImportExportCivilite", "FicRapportSTSWEBCivilite", nullptr},
      // The allowance rights come with the formations' statistics codes.
      {retrait, false, "TTableImportExportMEFStat4", "FicRapportSTSWEBIndemnite", nullptr},
      {retrait, false, "TTableImportExportTauxPonderation", "FicRapportSTSWEBTauxPonderation",
       nullptr},
      {retrait, false, "TTableImportExportModCours", "FicRapportSTSWEBModaliteCours", nullptr},
      {retrait, true, "TTableImportExportContrat", "FicRapportSTSWEBContrat", nullptr},
  };
  Rubriques.clear();
  for (const TLigne& l : lignes) {
    R r;
    r.Style = l.style;
    r.ClasseTable = l.table;
    r.Libelle = Traduire(l.cle);
    r.SurTexte = l.surTexte;
    r.EspaceApres = l.espace;
    Rubriques.push_back(std::move(r));
  }
}

void TFicheRapportSTSWEB::FormShow() {
  // A window shown again is made again, not stacked under its old lines.
  for (QLabel* l : lignes_) delete l;
  // The pointers are dangling once the labels are deleted, so the list is emptied before
  // AjouterLigne fills it again. Deleting a label also takes it out of its Qt parent, which will
  // not delete it twice.
  lignes_.clear();
  DefinirRubriques();
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a heading at 10 that
  // is 36 high, bottom is 45 and the first line starts at 51.
  PositionLigne = LabelTitre->geometry().bottom() + 1 + Ecart;
  for (const TDefinitionRubrique& r : Rubriques) AjouterLigne(r);
  // The right edge of the button lines up with that of the lines: a width of 95 puts it at 10 +
  // 420 - 95 = 335.
  BtnFermer->move(Bordure + LargeurLignes - BtnFermer->width(), PositionLigne);
  SetClientSize(LargeurLignes + 2 * Bordure, PositionLigne + BtnFermer->height() + Ecart);
  // Centring comes after SetClientSize because rect() must already have the final size. Without a
  // primary screen the window stays where it is.
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

// Returns before creating anything when the text is empty, so a skipped line takes no height and
// no trailing space either.
void TFicheRapportSTSWEB::AjouterLigne(const TDefinitionRubrique& rubrique) {
  std::string texte;
  TexteRubrique(rubrique, texte);
  if (texte.empty()) return;
  // The dash goes only to indented lines that are not bold: style 2 gives "  - les contrats",
  // while style 5 keeps "12 MEF" as it is.
  if ((rubrique.Style & TDefinitionRubrique::StyleGras) == 0 &&
      (rubrique.Style & TDefinitionRubrique::StyleRetrait) != 0)
    texte = "  - " + texte;
  auto* l = new QLabel(VersQString(texte), Client());
  l->setObjectName(QStringLiteral("LabelLigne%1").arg(lignes_.size() + 1));
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  police.setBold((rubrique.Style & TDefinitionRubrique::StyleGras) != 0);
  l->setFont(police);
  l->setWordWrap(true);
  l->setGeometry(LabelTitre->x(), PositionLigne, LabelTitre->width(),
                 l->heightForWidth(LabelTitre->width()));
  // Qt does not show by itself a child added to a parent that is already visible, and this runs
  // from the show event.
  l->show();
  lignes_.push_back(l);
  PositionLigne += l->height();
  if (rubrique.EspaceApres) PositionLigne += Ecart;
}

// A special text maker takes precedence over the table, and a definition with neither gives its
// label alone.
void TFicheRapportSTSWEB::TexteRubrique(const TDefinitionRubrique& rubrique,
                                        std::string& texte) const {
  if (rubrique.SurTexte)
    (this->*rubrique.SurTexte)(rubrique, texte);
  else if (rubrique.ClasseTable.empty())
    texte = rubrique.Libelle;
  else
    TexteDeTable(rubrique, texte);
}

// Leaves the text empty when there is no run or no row. The count only decides whether an
// unnumbered line appears; with StyleNombre, 12 rows give "12 matières".
void TFicheRapportSTSWEB::TexteDeTable(const TDefinitionRubrique& rubrique,
                                       std::string& texte) const {
  texte.clear();
  const std::int32_t n = ImportExport ? ImportExport->NombreArticles(rubrique.ClasseTable) : 0;
  if (n <= 0) return;
  texte = (rubrique.Style & TDefinitionRubrique::StyleNombre) != 0
              ? Format("%d %s", static_cast<std::int64_t>(n), rubrique.Libelle)
              : rubrique.Libelle;
}

// Counts the individuals that EstEnseignant accepts instead of the table's rows: 40 rows with 31
// teachers give "31 professeurs". With rows but no teacher the text stays empty and the line is
// left out.
void TFicheRapportSTSWEB::TexteProfesseurs(const TDefinitionRubrique& rubrique,
                                           std::string& texte) const {
  texte.clear();
  auto* table =
      ImportExport ? ImportExport->TableDeClasse("TTableImportExportIndividu") : nullptr;
  if (!table) return;
  std::int64_t enseignants = 0;
  const std::uint32_t index = ClasseTArticleIndividu.NumeroIndex;
  // Ranks start at 1 and the walk ends at the first rank without a row. A row that is not a
  // TArticleIndividu is passed over without ending it.
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = table->NumeroAuRang(rang, index);
    if (numero == AucuneLigne) break;
    auto* individu = dynamic_cast<TArticleIndividu*>(table->Article(numero));
    if (!individu) continue;
    // The function's code is read through the run.
    individu->ImportExport = ImportExport;
    bool estLocal = false;
    if (individu->EstEnseignant(estLocal)) ++enseignants;
  }
  if (enseignants == 0) return;
  texte = (rubrique.Style & TDefinitionRubrique::StyleNombre) != 0
              ? Format("%d %s", enseignants, rubrique.Libelle)
              : rubrique.Libelle;
}

// The services are mentioned only behind a count of classes, as in "12 classes et leurs services";
// services without classes show nothing.
void TFicheRapportSTSWEB::TexteClasses(const TDefinitionRubrique& rubrique,
                                       std::string& texte) const {
  TexteDeTable(rubrique, texte);
  if (!texte.empty() && ExisteServiceDeStructure(false))
    texte = Format("%s %s", texte, Traduire("FicRapportSTSWEBServices"));
}

bool TFicheRapportSTSWEB::ExisteServiceDeStructure(bool estGroupe) const {
  auto* table = ImportExport ? ImportExport->TableDeClasse("TTableImportExportService") : nullptr;
  if (!table) return false;
  // The service index is ordered on the group flag first: the rows of one
  // kind follow each other, and the first row of the kind answers.
  const std::uint32_t index = ClasseTArticleService.NumeroIndex;
  // Rows of the other kind are stepped over, so the walk reaches the end of the index only when no
  // row has the wanted flag.
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = table->NumeroAuRang(rang, index);
    if (numero == AucuneLigne) return false;
    const TArticle* service = table->Article(numero);
    if (service && service->LireBooleen(TArticleService::ChampEstGroupe) == estGroupe) return true;
  }
}

namespace FicRapportSTSWEB {

// The form keeps a bare pointer to the run, which is enough because ShowModal returns before
// either goes away.
void AfficherRapport(TImportExport& importExport) {
  TFicheRapportSTSWEB fiche(FenetreDeRattachement());
  fiche.ImportExport = &importExport;
  fiche.ShowModal();
}

// The texts must be registered before a form is built, since its constructor already translates
// the captions.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicRapportSTSWEB);
  ImportExport::Services.AfficherRapport = &AfficherRapport;
}

void Finaliser() { ImportExport::Services.AfficherRapport = nullptr; }

}  // namespace FicRapportSTSWEB
}  // namespace zem
