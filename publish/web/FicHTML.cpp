/*
 * Lets the user browse the published pictures by kind, redraw changed ones, delete some and open
 * the kind's page. A tab change sets GenreFenetre, then Actualiser loads that kind into the shared
 * table WinHTML::ImagesPublication; the two lists ask WinAffHTML which record stands at a row. A
 * deletion notes the kind in GenresAModifier, and FormClose writes those kinds' pages again before
 * destroying the table. Initialiser must run first, as it installs the texts, the services and the
 * hooks the print reads.
 */
#include "publish/web/FicHTML.h"

#include <QDesktopServices>
#include <QLabel>
#include <QShowEvent>
#include <QUrl>

#include <algorithm>
#include <string>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "print/framework/ControlesImpression.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "publish/web/PagesHTML.h"
#include "store/Xi.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace A = WinAffHTML;

const Traduction::TTexte TextesFicHTML[] = {
    {"FicWebTitre", "Gestion des pages HTML"},
    {"FicHtmlConseils", "Conseils de classe"},
    {"WinConstProfesseurs", "Professeurs"},
    {"WinConstClasses", "Classes"},
    {"WinConstEleves", "Élèves"},
    {"WinConstSalles", "Salles"},
    {"FicHtmlParametre", "Paramètres"},
    {"FicWebVisualiser", "Visualiser"},
    {"FicWebFermer", "Fermer"},
    {"FicWebSupprimer", "Supprimer"},
    {"FicWebRegenerer", "Régénérer"},
    {"FicWebCreation", "Création"},
    {"FicWebDu", "Du"},
    {"FicWebAu", "Au"},
    {"FicHTMLZEMAlaSemaine", "À la semaine"},
    {"FicHTMLAnneeComplete", "Année complète"},
    {"FicHTMLTri1", "Tri 1"},
    {"FicHTMLTri2", "Tri 2"},
    {"FicHtmlSessionsModifiees", "Sessions modifiées depuis leur publication"},
    {"FicHtmlSessionsNonModifiees", "Sessions inchangées"},
    {"FicHtmlZemModifies", "Emplois du temps modifiés depuis leur publication"},
    {"FicHtmlZemNonModifies", "Emplois du temps inchangés"},
    {"FicWebSupprimerFichier", "Confirmez-vous la suppression de cet emploi du temps publié ?"},
    {"FicWebSupprimerFichiers",
     "Confirmez-vous la suppression de ces emplois du temps publiés ?"},
};

// Tabs: teachers, classes, students, rooms, council sessions.
constexpr std::uint8_t GenresDesOnglets[] = {WinHTML::GenreProfesseurs, WinHTML::GenreClasses,
                                             WinHTML::GenreEleves, WinHTML::GenreSalles,
                                             WinHTML::GenreSessions};
// Same order as GenresDesOnglets: index 3 means rooms in both. A tab added here must also be added
// there, to the object names in the constructor and to the bounds 5 and 4 used below.
constexpr const char* ClesOnglets[] = {"WinConstProfesseurs", "WinConstClasses",
                                       "WinConstEleves", "WinConstSalles", "FicHtmlConseils"};

// Gives nullptr when no table is loaded, for number 0 and for a record no longer alive, so callers
// test the answer before reading it. The pointer must not be kept across a reload or a deletion.
const TImagePublication* Image(std::uint32_t numero) {
  if (!WinHTML::ImagesPublication || numero == 0 || !Xi::Vivant(WinHTML::ImagesPublication, numero))
    return nullptr;
  return static_cast<const TImagePublication*>(Xi::Article(WinHTML::ImagesPublication, numero));
}

// The label of a picture's period: a week picture's, the whole year's or
// the period's own.
std::string LibellePeriode(const TImagePublication& i) {
  // A week picture is settled before its period is looked up. For the others, a rank that leads to
  // no period gives an empty label.
  if (i.Genre == WinHTML::ImageSemaine) return Traduire("FicHTMLZEMAlaSemaine");
  const TPeriode* p = WinPeriode::Unite().Vue().Si(A::PeriodeAuRang(i.Periode));
  if (!p) return {};
  if (p->DomainePeriode == WinDomaine::AnneeComplete) return Traduire("FicHTMLAnneeComplete");
  return p->Libelle.str();
}

}  // namespace

namespace FicHTML {

// A kind without a tab falls back on tab 0, the teachers.
int OngletDuGenre(std::uint8_t genre) {
  for (int i = 0; i < 5; ++i)
    if (GenresDesOnglets[i] == genre) return i;
  return 0;
}

// The index is brought into range first: -1 gives the teachers, 9 the council sessions.
std::uint8_t GenreDeLOnglet(int onglet) {
  return GenresDesOnglets[std::clamp(onglet, 0, 4)];
}

}  // namespace FicHTML

// Builds the controls once. The panel holding both lists is created on the first page and
// PageControlChange moves it to the page shown, so the five tabs share it. FormCreate comes last
// because it works on the finished controls.
TFicheHTML::TFicheHTML(QWidget* owner) : TXeSkinFormArrondie(owner, "Gestion des pages HTML") {
  setObjectName(QStringLiteral("FicheHTML"));
  QWidget* c = Client();
  PageControl = new TXebsSkinPageControl(c);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  const char* noms[] = {"OngletProfesseurs", "OngletClasses", "OngletEleves", "OngletSalles",
                        "OngletConseils"};
  for (int i = 0; i < 5; ++i) {
    auto* t = new TXebsSkinTabSheet(PageControl, Traduire(ClesOnglets[i]));
    t->setObjectName(VersQString(noms[i]));
  }
  PageControl->setGeometry(5, 5, 700, 440);
  PanelRessource = new QWidget(PageControl->Page(0));
  PanelRessource->setObjectName(QStringLiteral("PanelRessource"));
  PanelRessource->setGeometry(0, 0, 690, 410);
  // One recipe for both lists: the label stands at y and the list 22 pixels lower, so y = 190 puts
  // the rows at 212. The handlers are shared too, and tell the lists apart through Modifie.
  const auto liste = [this](const char* nom, const char* titre, int tag, int y,
                            QLabel*& etiquette) {
    etiquette = new QLabel(PanelRessource);
    etiquette->setObjectName(VersQString(titre));
    etiquette->setGeometry(5, y, 560, 20);
    auto* l = new TXeSkinListe(PanelRessource);
    l->setObjectName(VersQString(nom));
    l->setProperty("Tag", tag);
    l->SetXeSkinData(Habillage(1));
    l->SetFixedCols(0);
    l->SetZemOptions(TZemOptions{AvecMultiSelec, AvecSuppression});
    l->SetLibelleTri(1, Traduire("FicHTMLTri1"));
    l->SetLibelleTri(2, Traduire("FicHTMLTri2"));
    l->setGeometry(5, y + 22, 680, 160);
    l->SurTrierColonnes = [this](TXeSkinListe& s, int) { ListeSurTrierColonnes(s); };
    l->SurSelection = [this](TZemCustomList&) { ListeSurSelection(); };
    l->SurSuppression = [this](TZemCustomList&) { BtnSupprimerSelectionClick(); };
    l->SurAccederInfoFantome = [this, l](TZemCustomList&, int, int ligne) -> std::string {
      const TImagePublication* i =
          Image(A::ImageDeLaLigne(GenreFenetre, Modifie(*l), static_cast<std::uint32_t>(ligne)));
      return i ? i->NomFichier.str() : std::string();
    };
    return l;
  };
  ListeModifies = liste("ListeModifies", "TitreModifies", 0, 4, TitreModifies);
  ListeNonModifies = liste("ListeNonModifies", "TitreNonModifies", 1, 190, TitreNonModifies);
  BtnGenererSelection = ControlesImpression::Bouton(PanelRessource, "BtnGenererSelection",
                                                    "FicWebRegenerer", "Régénérer", 0);
  BtnGenererSelection->move(575, 0);
  BtnFermer = ControlesImpression::Bouton(c, "BtnFermer", "FicWebFermer", "Fermer", 2);
  BtnSupprimerSelection = ControlesImpression::Bouton(c, "BtnSupprimerSelection",
                                                      "FicWebSupprimer", "Supprimer", 0);
  BtnVisualiser =
      ControlesImpression::Bouton(c, "BtnVisualiser", "FicWebVisualiser", "Visualiser", 0);
  BtnRepertoire =
      ControlesImpression::Bouton(c, "BtnRepertoire", "FicHtmlParametre", "Paramètres", 0);
  BtnRepertoire->move(5, 452);
  BtnSupprimerSelection->move(360, 452);
  BtnVisualiser->move(475, 452);
  BtnFermer->move(595, 452);
  connect(BtnGenererSelection, &QAbstractButton::clicked, this,
          [this] { BtnGenererSelectionClick(); });
  connect(BtnSupprimerSelection, &QAbstractButton::clicked, this,
          [this] { BtnSupprimerSelectionClick(); });
  connect(BtnVisualiser, &QAbstractButton::clicked, this, [this] { BtnVisualiserClick(); });
  connect(BtnRepertoire, &QAbstractButton::clicked, this, [this] { BtnRepertoireClick(); });
  PageControl->OnChange = [this](TXebsSkinPageControl&) { PageControlChange(); };
  SetClientSize(710, 485);
  FormCreate();
}

// The closing work also runs when the window is destroyed without an explicit FormClose; fermee_
// keeps it from running twice.
TFicheHTML::~TFicheHTML() { FormClose(); }

// The list's address alone decides which half of the pictures is meant; any list other than
// ListeModifies counts as the unchanged one.
bool TFicheHTML::Modifie(const TXeSkinListe& liste) const { return &liste == ListeModifies; }

void TFicheHTML::FormCreate() {
  ControlesImpression::Traduire(this);
  SetCaption(Traduire("FicWebTitre"));
  // The students' page follows the base's GererEleves setting.
  PageControl->Page(FicHTML::OngletDuGenre(WinHTML::GenreEleves))
      ->setVisible(WinPreference::InfosBaseCourante().GererEleves != 0);
  GenresAModifier.clear();
  BtnGenererSelection->show();
}

// Qt sends a show event each time the window is shown again; montree_ limits the filling to the
// first.
void TFicheHTML::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (montree_) return;
  montree_ = true;
  FormShow();
}

// Opens on the tab of the kind being published. PageControlChange is called outright, so
// GenreFenetre and the lists are right even if setting the index notifies nobody.
void TFicheHTML::FormShow() {
  PageControl->SetTabIndex(FicHTML::OngletDuGenre(WinHTML::GenrePublicationCourant()));
  DefinirColonnes();
  PageControlChange();
}

void TFicheHTML::PageControlChange() {
  QWidget* page = PageControl->Page(PageControl->TabIndex());
  // Qt hides a widget when its parent changes, hence the show() after the move.
  if (page && PanelRessource->parent() != page) {
    PanelRessource->setParent(page);
    PanelRessource->show();
  }
  GenreFenetre = FicHTML::GenreDeLOnglet(PageControl->TabIndex());
  const bool sessions = GenreFenetre == WinHTML::GenreSessions;
  TitreModifies->setText(
      VersQString(Traduire(sessions ? "FicHtmlSessionsModifiees" : "FicHtmlZemModifies")));
  TitreNonModifies->setText(
      VersQString(Traduire(sessions ? "FicHtmlSessionsNonModifiees" : "FicHtmlZemNonModifies")));
  Actualiser();
}

// Removes the columns before adding them, so it can be called again for another kind without
// doubling them. Sessions get no period column.
void TFicheHTML::DefinirColonnes() {
  const bool sessions = GenreFenetre == WinHTML::GenreSessions;
  for (TXeSkinListe* l : {ListeModifies, ListeNonModifies}) {
    l->SupprimerColonnes();
    // The title is translated once, when the column is made, and the drawing function keeps its
    // own copy of the text.
    const auto titre = [](const char* cle) {
      const std::string texte = Traduire(cle);
      return [texte](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& c = liste.Canvas();
        c.Police.setBold(true);
        c.EcrireTexteCellule(r, 3, 2, texte, DT_CENTER);
      };
    };
    // The text is supplied through a plain function pointer, so the lambdas passed here cannot
    // capture anything.
    const auto cellule = [this, l](std::string (*texte)(const TImagePublication&)) {
      return [this, l, texte](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                              const QRect& r) {
        // Turns a grid row into a picture row counted from 1: with one fixed row, grid row 1 gives
        // 1; with two, grid row 2 gives 1. A row without a picture is left blank.
        const std::uint32_t n = A::ImageDeLaLigne(
            GenreFenetre, Modifie(*l), static_cast<std::uint32_t>(ligne - liste.FixedRows() + 1));
        if (const TImagePublication* i = Image(n))
          liste.Canvas().EcrireTexteCellule(r, 3, 2, texte(*i), DT_LEFT);
      };
    };
    l->AjouterColonne(A::ColonneInfos, 130, titre("FicWebCreation"), nullptr,
                      cellule([](const TImagePublication& i) {
                        return FormatDateTime("dd/mm/yyyy hh:nn", i.DateFichier);
                      }),
                      nullptr, "");
    l->AjouterColonne(A::ColonneNom, 220, titre("WinConstNom"), nullptr,
                      cellule([](const TImagePublication& i) { return i.Nom.str(); }), nullptr,
                      "");
    if (!sessions)
      l->AjouterColonne(A::ColonnePeriode, 130, titre("WinConstPeriode"), nullptr,
                        cellule(&LibellePeriode), nullptr, "");
    l->AjouterColonne(A::ColonneDateD, 90, titre("FicWebDu"), nullptr,
                      cellule([](const TImagePublication& i) {
                        return FormatDateTime("dd/mm/yyyy", i.DateDebut);
                      }),
                      nullptr, "");
    l->AjouterColonne(A::ColonneDateF, 90, titre("FicWebAu"), nullptr,
                      cellule([](const TImagePublication& i) {
                        return FormatDateTime("dd/mm/yyyy", i.DateFin);
                      }),
                      nullptr, "");
    // Both lists go back to creation date, then name. Actualiser passes here too, so it restores
    // this order.
    l->SetNombreTris(2);
    l->SetColonneTri(1, A::ColonneInfos);
    l->SetColonneTri(2, A::ColonneNom);
  }
}

// Reloads the shown kind from scratch. The table must be loaded before the lists are sorted, since
// the sort supplies their row counts.
void TFicheHTML::Actualiser() {
  WinHTML::ChargerImagesGenre(GenreFenetre);
  DefinirColonnes();
  for (TXeSkinListe* l : {ListeModifies, ListeNonModifies}) {
    l->ViderSelection();
    ListeSurTrierColonnes(*l);
  }
  // The selections have just been emptied, so neither button has anything to act on. Viewing
  // depends on the table alone.
  BtnSupprimerSelection->setEnabled(false);
  BtnGenererSelection->setEnabled(false);
  BtnVisualiser->setEnabled(WinHTML::ImagesPublication &&
                            Xi::NombreArticles(WinHTML::ImagesPublication) > 0);
}

// Trier orders this list's pictures by its two sort columns and answers how many there are; that
// number becomes the row count before the redraw.
void TFicheHTML::ListeSurTrierColonnes(TXeSkinListe& liste) {
  const std::uint32_t n =
      A::Trier(GenreFenetre, Modifie(liste), liste.GetColonneTri(1), liste.GetColonneTri(2));
  liste.InitialiserLignes(static_cast<int>(n), 2);
  liste.Invalider();
}

// Selected rows are numbered from 1. A row that gives record 0 is skipped, so the result may be
// shorter than the selection.
std::vector<std::uint32_t> TFicheHTML::ImagesSelectionnees(const TXeSkinListe& liste) const {
  std::vector<std::uint32_t> r;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t n = A::ImageDeLaLigne(
            GenreFenetre, Modifie(liste), static_cast<std::uint32_t>(liste.LigneSelectionnee(i))))
      r.push_back(n);
  return r;
}

void TFicheHTML::ListeSurSelection() {
  const int modifies = ListeModifies->NombreLignesSelectionnees();
  BtnSupprimerSelection->setEnabled(modifies + ListeNonModifies->NombreLignesSelectionnees() > 0);
  // Regeneration looks at the changed list alone. With two changed rows selected, the button is on
  // for classes but off for sessions, which take exactly one.
  BtnGenererSelection->setEnabled(GenreFenetre == WinHTML::GenreSessions ? modifies == 1
                                                                        : modifies >= 1);
}

// Writes the kind's pages before opening them, so the browser shows the current pictures.
void TFicheHTML::BtnVisualiserClick() {
  PagesHTML::GenererPagesGenre(GenreFenetre);
  // These pages are now up to date, so FormClose need not write them again for an earlier
  // deletion.
  GenresAModifier.erase(GenreFenetre);
  const std::string page = FIO::JoindreChemin(
      WinHTML::RepertoirePublication,
      WinHTML::RepertoireGenre(GenreFenetre) + WinHTML::ExtensionPages);
  if (FicHTML::Services.OuvrirPage) FicHTML::Services.OuvrirPage(page);
}

// Takes the selection of both lists. Nothing is deleted without a yes, and the question is worded
// for one picture or for several.
void TFicheHTML::BtnSupprimerSelectionClick() {
  std::vector<std::uint32_t> images = ImagesSelectionnees(*ListeModifies);
  const std::vector<std::uint32_t> autres = ImagesSelectionnees(*ListeNonModifies);
  images.insert(images.end(), autres.begin(), autres.end());
  if (images.empty()) return;
  const int reponse = VclDialogue::AfficherMessage(
      true, Traduire(images.size() == 1 ? "FicWebSupprimerFichier" : "FicWebSupprimerFichiers"),
      "", gmConfirmation, {mdbYes, mdbNo});
  if (reponse != mrYes) return;
  // When no picture was removed, the pages still match, so the kind is not marked and the lists
  // stay as they are.
  if (A::SupprimerImages(GenreFenetre, images) == 0) return;
  GenresAModifier.insert(GenreFenetre);
  // The rows are rebuilt from the table in memory, without the reload that Actualiser does.
  for (TXeSkinListe* l : {ListeModifies, ListeNonModifies}) {
    l->ViderSelection();
    ListeSurTrierColonnes(*l);
  }
  BtnSupprimerSelection->setEnabled(false);
  BtnGenererSelection->setEnabled(false);
  BtnVisualiser->setEnabled(WinHTML::ImagesPublication &&
                            Xi::NombreArticles(WinHTML::ImagesPublication) > 0);
}

void TFicheHTML::BtnGenererSelectionClick() {
  // The list must be filled before the print starts, because the print reads it to know what to
  // draw and for which kind. It is emptied once Imprimer returns, so that a later print is not
  // taken for a regeneration.
  FicHTML::FichiersARegenerer = A::FichiersARegenerer(ImagesSelectionnees(*ListeModifies));
  if (!FicHTML::FichiersARegenerer.empty())
    WinImpression::Imprimer("IMPSP", "GESTION", "PUBLIHTML");
  FicHTML::FichiersARegenerer.clear();
  Actualiser();
}

void TFicheHTML::BtnRepertoireClick() {
  if (FicHTML::Services.ParametresPublication) FicHTML::Services.ParametresPublication();
  // The settings may have changed the publication's folder, so the pictures are read again.
  Actualiser();
}

// Safe to call more than once in effect: the first call does the work, later ones return at once.
void TFicheHTML::FormClose() {
  if (fermee_) return;
  fermee_ = true;
  for (const std::uint8_t g : GenresAModifier) {
    // The table may hold another kind than the one to rewrite, so each marked kind is loaded
    // before its pages are generated.
    WinHTML::ChargerImagesGenre(g);
    PagesHTML::GenererPagesGenre(g);
  }
  GenresAModifier.clear();
  WinHTML::DetruireImagesPublication();
}

namespace FicHTML {

void AfficherPagesHTML() {
  if (!WinHTML::PreparerRepertoirePublication()) return;
  WinPrUtl::ModeHTML = true;
  TFicheHTML f;
  f.ShowModal();
  // Writes the pending pages as soon as the modal loop ends; the destructor's own call then finds
  // the work done.
  f.FormClose();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicHTML);
  FichiersARegenerer.clear();
  Crochets::Declarer("FicHTML::Services", "zem_publish_web_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, OuvrirPage),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, ParametresPublication)});
  Services.OuvrirPage = [](const std::string& page) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(VersQString(page)));
  };
  Services.ParametresPublication = [] { FicParametre::AfficherParametres(false, "PREF", "HTML"); };
  // The kind of the first picture stands for the whole list, which is filled from one tab at a
  // time. An empty list answers nullopt: no regeneration is asked for.
  WinImpression::Services.GenreARegenerer = []() -> std::optional<std::uint8_t> {
    if (FichiersARegenerer.empty()) return std::nullopt;
    return FichiersARegenerer.front().GenrePublication;
  };
  // After a publication that asked for it, the web pages window.
  WinImpression::Services.OuvrirSupervisionPages = [] {
    TFicheHTML f;
    f.ShowModal();
    f.FormClose();
  };
}

}  // namespace FicHTML

}  // namespace zem
