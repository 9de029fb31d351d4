/*
 * Lets the user arrange the séances of a complex course, by buttons, combos, pop-up menus and rows
 * dragged between lists and grid. The form keeps little state of its own: the parent course, the
 * selected séance and their summaries are held by one TEditeurSeances, which the grid shares. A
 * handler typically calls the editor and then Actualiser, which reads everything back from it, so
 * a refused change simply shows the old state again. pret_ holds refreshes back until the form is
 * built and again once it closes. Initialiser hands the form to other modules through callbacks,
 * which Finaliser takes away.
 */
#include "ui/resources/complexcourses/FicCrsCo.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/relations/WinEtablissement.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/courses/FicPreci.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursModification.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/FicMatie.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/resources/complexcourses/WinCoursComplexe.h"
#include "ui/resources/complexcourses/WinGComp.h"
#include "ui/resources/courses/WinFicheCours.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"

namespace zem {

namespace {

namespace L = WinRelationCoursRessource;
using Traduction::Traduire;

// The form's constructor reads its captions once, so Initialiser must have added these texts
// before a form is built.
const Traduction::TTexte TextesFicCrsCo[] = {
    {"FicCrscoCaption", "Personnaliser les séances d'enseignement"},
    {"FicCrsCoComplexe", "Cours complexe"},
    {"FicCrsCoLabelSeance", "Séance sélectionnée"},
    {"FicCrsCoLabelAlternance", "Alter :"},
    {"FicCrsCoLabelPonderation", "Pond :"},
    {"FicCrsCoBtnChoixPartition", "Choisir partition"},
    {"FicCrsCoBtnDupliquer", "Dupliquer"},
    {"FicCrsCoBtnSupprimer", "Supprimer"},
    {"FicCrsCoBtnViderSeance", "Vider la séance"},
    {"FicCrsCoBtnViderToutesSeances", "Vider les séances"},
    {"FicCrsCoVerrouillerCourt", "Verrouiller les séances"},
    {"FicCrsCoVerrouiller",
     "Les séances verrouillées gardent leur agencement ; sinon le placement peut les réagencer."},
    {"FicCrsCoChoisirPartitionDe", "Choisir une partition de"},
    {"FicCrsCoAucunePartition", "Aucune partition"},
    {"FicCrsCoLabelNombreProfCourt", "Professeurs visibles"},
    {"FicCrsCoLabelNombreProf", "Nombre de professeurs visibles dans la grille des séances"},
    {"FicCrsCoLabelHintAlternance", "Alternance de la séance sélectionnée"},
    {"FicCrsCoLabelHintPonderation", "Pondération de la séance sélectionnée"},
};

// The answer given when a row dragged out of the séance is there through a group.
const char* const MessageComposanteDeGroupe =
    "Les composantes d'un groupe ne peuvent être manipulées que via ce groupe";

TFicheCoursComplexe* ficheOuverte = nullptr;

// The text is expected already translated, unlike that of Bouton, which is given a key. The parent
// widget owns the label.
QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte) {
  auto* l = new QLabel(parent);
  l->setObjectName(VersQString(nom));
  l->setText(VersQString(texte));
  QFont f = l->font();
  f.setBold(true);
  f.setPointSize(8);
  l->setFont(f);
  return l;
}

TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  b->SetCaption(Traduire(cle));
  b->setMinimumWidth(110);
  return b;
}

// The node shown by a data row of a list of a summary.
const TNoeudSelection* NoeudDe(TSelectionCours& resume, int indice, int ligne) {
  // Lists count from 1 and categories from 0, so list 4 reads category 3. The first node of a
  // category is its title: data row 1 therefore asks for node 2.
  if (indice < 1 || indice > WinRubri::NombreCategories || ligne < 1) return nullptr;
  const auto categorie = static_cast<std::uint8_t>(indice - 1);
  // A node of another category, or one numbered 0, counts as no row, so callers have only null to
  // test.
  const TNoeudSelection* n = WinRubri::NoeudDeCategorie(ligne + 1, categorie, resume);
  return n && n->Categorie == categorie && n->Numero != 0 ? n : nullptr;
}

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, "", gmInformation, BoutonsDeValeur(1u << mdbOk));
}

}  // namespace

// The automatic figure, when there is one, is the last entry and has the value 0. It is taken out
// while the list is open, and its text is kept so that hidePopup can put it back.
void TComboAlternanceSeance::showPopup() {
  // The automatic figure is no alternation to choose.
  if (count() > 0 && Valeur(count() - 1) == 0) {
    automatique_ = Element(count() - 1);
    // Taking the entry out is not a choice by the user: with signals on, it could be taken for a
    // change of alternation.
    const QSignalBlocker bloqueur(this);
    removeItem(count() - 1);
    // Qt moves to a neighbour when the current entry is removed. Index -1 leaves nothing selected,
    // which is how hidePopup knows that the automatic figure is still wanted.
    setCurrentIndex(-1);
  }
  TXebsSkinComboBox::showPopup();
}

void TComboAlternanceSeance::hidePopup() {
  TXebsSkinComboBox::hidePopup();
  // The entry goes back with the value 0, so that the next showPopup recognises it again.
  if (!automatique_.empty() && currentIndex() < 0) SetItemIndex(AjouterElement(automatique_, 0));
  automatique_.clear();
}

// ---- The editor

TFicheCoursComplexe::TFicheCoursComplexe(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheCoursComplexe"));
  // The editor comes first because labels, grid, check box and list columns below read from it.
  editeur_ = std::make_unique<TEditeurSeances>(WinAffCours::DomaineAffichage());
  // The editor may ask for a refresh while the widgets are still being made or while the form
  // closes; pret_ is false at both times.
  editeur_->Actualiser = [this] {
    if (pret_) Actualiser();
  };
  ficheOuverte = this;
  LabelCoursComplexe = Etiquette(this, "LabelCoursComplexe", Traduire("FicCrsCoComplexe"));
  LabelSeance = Etiquette(this, "LabelSeance", Traduire("FicCrsCoLabelSeance"));
  // The parent's day and times, or its duration when it is not placed.
  LabelCoursDuJour = Etiquette(this, "LabelCoursDuJour", editeur_->TexteCoursDuJour());
  LabelAlternance = Etiquette(this, "LabelAlternance", Traduire("FicCrsCoLabelAlternance"));
  LabelPonderation = Etiquette(this, "LabelPonderation", Traduire("FicCrsCoLabelPonderation"));
  MultiListeCoursPere = new TXeMultiListes(this);
  MultiListeCoursPere->setObjectName(QStringLiteral("MultiListeCoursPere"));
  MultiListeCoursSelectionne = new TXeMultiListes(this);
  MultiListeCoursSelectionne->setObjectName(QStringLiteral("MultiListeCoursSelectionne"));
  for (TXeMultiListes* m : {MultiListeCoursPere, MultiListeCoursSelectionne}) {
    m->SetXeSkinData(Habillage(1));
    // One list for each category, so that the list number less 1 is the category throughout the
    // form.
    m->SetNombreListes(WinRubri::NombreCategories);
  }
  Grille = new TGrilleZoomComplexe(*editeur_, this);
  // The grid changes the editor by itself, so the form has to be told to bring its lists, combos
  // and buttons into line.
  Grille->ApresChangement = [this] { Actualiser(); };
  CBVerrouiller = new TXeSkinCheckBox(this);
  CBVerrouiller->setObjectName(QStringLiteral("CBVerrouiller"));
  CBVerrouiller->SetCaption(Traduire("FicCrsCoVerrouillerCourt"));
  CBVerrouiller->setToolTip(VersQString(Traduire("FicCrsCoVerrouiller")));
  CBVerrouiller->SetCheckedSansNotification(editeur_->Verrouille());
  CBVerrouiller->OnClick = [this](TXeCustomCBRB&) {
    if (!pret_) return;
    // The editor answers with the state it really holds, which may differ from the click. The box
    // is set to it without notification, or this handler would be called again.
    const bool etat = editeur_->CocherVerrouillage(CBVerrouiller->Checked());
    CBVerrouiller->SetCheckedSansNotification(etat);
  };
  BtnChoisirPartition = Bouton(this, "BtnChoisirPartition", "FicCrsCoBtnChoixPartition");
  BtnDupliquer = Bouton(this, "BtnDupliquer", "FicCrsCoBtnDupliquer");
  BtnSupprimer = Bouton(this, "BtnSupprimer", "FicCrsCoBtnSupprimer");
  BtnViderSeance = Bouton(this, "BtnViderSeance", "FicCrsCoBtnViderSeance");
  BtnViderToutesSeances = Bouton(this, "BtnViderToutesSeances", "FicCrsCoBtnViderToutesSeances");
  connect(BtnChoisirPartition, &QAbstractButton::clicked, this, [this] { ChoisirPartition(); });
  // The editor's result is not looked at: Actualiser reads the outcome back, whether or not
  // anything changed.
  connect(BtnDupliquer, &QAbstractButton::clicked, this, [this] { editeur_->Dupliquer(); Actualiser(); });
  connect(BtnSupprimer, &QAbstractButton::clicked, this, [this] { editeur_->Supprimer(); Actualiser(); });
  connect(BtnViderSeance, &QAbstractButton::clicked, this, [this] { editeur_->ViderSeance(true); Actualiser(); });
  connect(BtnViderToutesSeances, &QAbstractButton::clicked, this, [this] { editeur_->ViderSeances(); Actualiser(); });
  ListeSeances = DessinsContraintes::CreerListe(this, {.Nom = "ListeSeances", .MultiSelection = false, .Creation = false, .CreationCourt = {}, .CreationLong = {}, .LignesFixes = 1, .HauteurLigne = 18, .Plage = false});
  ComboAlternance = new TComboAlternanceSeance(this);
  ComboAlternance->setObjectName(QStringLiteral("ComboAlternance"));
  ComboAlternance->setToolTip(VersQString(Traduire("FicCrsCoLabelHintAlternance")));
  ComboAlternance->OnChange = [this](TXebsSkinComboBox&) { ComboAlternanceChange(); };
  ComboPonderation = new TXebsSkinComboBox(this);
  ComboPonderation->setObjectName(QStringLiteral("ComboPonderation"));
  ComboPonderation->setToolTip(VersQString(Traduire("FicCrsCoLabelHintPonderation")));
  ComboPonderation->OnChange = [this](TXebsSkinComboBox&) { ComboPonderationChange(); };
  PanelPonderation = Etiquette(this, "PanelPonderation", "1,000");
  BtnPonderation = new TXebsSkinButton(this);
  BtnPonderation->setObjectName(QStringLiteral("BtnPonderation"));
  BtnPonderation->SetCaption("...");
  BtnPonderation->setFixedWidth(24);
  connect(BtnPonderation, &QAbstractButton::clicked, this, [this] { BtnPonderationClick(); });
  // An establishment built from STS-Web keeps its weightings: shown as text,
  // chosen through the chooser.
  const bool stsWeb = WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2;
  ComboPonderation->setVisible(!stsWeb);
  PanelPonderation->setVisible(stsWeb);
  BtnPonderation->setVisible(stsWeb);
  LabelAlternance->setToolTip(VersQString(Traduire("FicCrsCoLabelHintAlternance")));
  LabelPonderation->setToolTip(VersQString(Traduire("FicCrsCoLabelHintPonderation")));
  LabelNombreProf = Etiquette(this, "LabelNombreProf", Traduire("FicCrsCoLabelNombreProfCourt"));
  LabelNombreProf->setToolTip(VersQString(Traduire("FicCrsCoLabelNombreProf")));
  NombreProfsVisibles = new TXebsSkinComboBox(this);
  NombreProfsVisibles->setObjectName(QStringLiteral("NombreProfsVisibles"));
  NombreProfsVisibles->OnChange = [this](TXebsSkinComboBox& c) {
    Grille->SetColonnesVisibles(static_cast<int>(c.Valeur(c.ItemIndex())));
  };
  // The combo is filled from the grid's teachers and sets the number of visible columns, so this
  // has to precede Disposer, which reads the grid's size hint.
  RemplirNombreProfsVisibles();
  DeclarerColonnes();
  DeclarerColonnesSeances();
  Disposer();
  // From here on the widgets and columns exist, and the editor's callbacks, the resize event and
  // the check box may act.
  pret_ = true;
  Actualiser();
}

TFicheCoursComplexe::~TFicheCoursComplexe() {
  if (ficheOuverte == this) ficheOuverte = nullptr;
}

std::uint32_t TFicheCoursComplexe::Fermer(bool ok) {
  // Cleared before the editor closes, so that a refresh asked for during the closing does not
  // reach the widgets.
  pret_ = false;
  return editeur_->Fermer(ok);
}

void TFicheCoursComplexe::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The column widths of the séance list depend on its width. A resize may arrive before the
  // columns are declared, hence the test.
  if (pret_) ActualiserListeSeances();
}

void TFicheCoursComplexe::Disposer() {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  auto* titres = new QHBoxLayout;
  titres->addWidget(LabelCoursComplexe);
  titres->addStretch(1);
  titres->addWidget(LabelCoursDuJour);
  titres->addStretch(1);
  titres->addWidget(LabelSeance);
  v->addLayout(titres);
  auto* milieu = new QHBoxLayout;
  MultiListeCoursPere->setFixedWidth(140);
  MultiListeCoursSelectionne->setFixedWidth(150);
  milieu->addWidget(MultiListeCoursPere);
  milieu->addWidget(Grille, 1);
  auto* droite = new QVBoxLayout;
  droite->addWidget(MultiListeCoursSelectionne, 1);
  auto* alternance = new QHBoxLayout;
  alternance->addWidget(LabelAlternance);
  alternance->addWidget(ComboAlternance, 1);
  droite->addLayout(alternance);
  auto* ponderation = new QHBoxLayout;
  ponderation->addWidget(LabelPonderation);
  // The combo shares this row with the text panel and its button. The constructor shows either the
  // combo or the other two, and hidden widgets take no room in a layout.
  ponderation->addWidget(ComboPonderation, 1);
  ponderation->addWidget(PanelPonderation, 1);
  ponderation->addWidget(BtnPonderation);
  droite->addLayout(ponderation);
  milieu->addLayout(droite);
  v->addLayout(milieu, 1);
  auto* boutons = new QHBoxLayout;
  CBVerrouiller->setMinimumWidth(170);
  boutons->addWidget(CBVerrouiller);
  for (TXebsSkinButton* b :
       {BtnChoisirPartition, BtnDupliquer, BtnSupprimer, BtnViderSeance, BtnViderToutesSeances})
    boutons->addWidget(b);
  boutons->addStretch(1);
  boutons->addWidget(LabelNombreProf);
  boutons->addWidget(NombreProfsVisibles);
  v->addLayout(boutons);
  ListeSeances->setMinimumHeight(120);
  v->addWidget(ListeSeances);
  Grille->setMinimumSize(Grille->sizeHint());
  // The height follows the grid but has a floor: a hint of 300 gives 560, while one of 150 would
  // give 410 and is raised to 460.
  setMinimumSize(900, std::max(460, Grille->sizeHint().height() + 260));
}

// Both multi-lists get the same two columns, a label and a count. pere tells them apart: the
// parent's rows are dragged to séances or used to choose a partition, while the séance's rows can
// also be edited.
void TFicheCoursComplexe::DeclarerColonnes() {
  for (TXeMultiListes* m : {MultiListeCoursPere, MultiListeCoursSelectionne}) {
    const bool pere = m == MultiListeCoursPere;
    // The drawing and phantom callbacks keep this pointer for the life of the form, so the editor
    // must refresh its summaries in place and not move them.
    TSelectionCours* resume = pere ? &editeur_->ResumePere() : &editeur_->ResumeSeance();
    const TProcDessinColonne titre = [m](TZemCustomList& l, int colonne, int, TListZemDrawState,
                                         const QRect& r) {
      const int indice = m->IndiceListe(&l);
      TCanevas& c = l.Canvas();
      // The canvas also serves the cells drawn next, so the font is put back at the end, as is the
      // text colour in the data cells.
      const QFont avant = c.Police;
      c.Police.setPointSize(7);
      if (colonne == 0)
        c.EcrireTexteCelluleSansFond(r, 3, 2, WinFicheCours::TitreCategorie(static_cast<std::uint8_t>(indice - 1)), 0);
      else
        c.EcrireTexteCelluleSansFond(r, 0, 2, std::to_string(m->NombreLignes(indice)), DT_CENTER);
      c.Police = avant;
    };
    const TProcDessinColonne cellule = [this, m, resume, pere](TZemCustomList& l, int colonne, int ligne,
                                                               TListZemDrawState, const QRect& r) {
      const int indice = m->IndiceListe(&l);
      // With one fixed row, grid row 1 gives 1 - 1 + 1 = 1, the first data row for NoeudDe. The
      // other callbacks of these lists convert rows in the same way.
      const TNoeudSelection* n = NoeudDe(*resume, indice, ligne - l.FixedRows() + 1);
      if (!n) return;
      TCanevas& c = l.Canvas();
      const QFont avant = c.Police;
      const TColor police = c.CouleurPolice;
      c.Police.setPointSize(7);
      c.Police.setBold(true);
      const std::uint8_t genre = WinRubri::GenreDeCategorie(n->Categorie);
      // Subjects, teachers and components held through a group are written grey. The drop methods
      // refuse the first two, and DeposerRessourceDeSeance also refuses the components.
      const bool gris = n->Categorie <= WinRubri::CategorieProfesseur ||
                        editeur_->ComposanteParGroupe(genre, static_cast<std::uint32_t>(n->Numero));
      if (gris) c.CouleurPolice = static_cast<TColor>(0x808080);
      if (colonne == 0) {
        // The test below first makes the parent the current course, since
        // RessourceIncompletementRepartie is given a resource but no course. Drawing a parent's
        // cell can therefore move the current record of WinCours.
        std::string texte = WinFicheCours::LibelleNoeud(*n);
        // A resource of the parent its séances do not take up whole.
        if (pere && n->Categorie >= WinRubri::CategorieGroupe && WinCours::AllerAuCours(editeur_->Pere()) &&
            WinRepar::RessourceIncompletementRepartie(genre, static_cast<std::uint32_t>(n->Numero)))
          texte += " !";
        c.EcrireTexteCelluleSansFond(r, 5, 2, texte, 0);
      } else if (pere || resume->Cours.Nombre != 1 || n->Compte > 1) {
        // In the parent's list the count is always written. For a single séance a count of 1 says
        // nothing, so the cell stays empty.
        c.EcrireTexteCelluleSansFond(r, 0, 2, std::to_string(n->Compte), DT_CENTER);
      }
      c.CouleurPolice = police;
      c.Police = avant;
    };
    // Left empty for the parent's list, whose rows are not edited.
    TProcEditionColonne edition;
    if (!pere)
      edition = [this, m](TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        // The new resource is chosen in a menu or a subject list, so the list must not go on to
        // edit the cell in place.
        continuer = false;
        EditerRessourceSeance(m->IndiceListe(&l), ligne - l.FixedRows() + 1);
      };
    m->AjouterColonne(pere ? "1pere" : "1selectionne", pere ? 95 : 100, nullptr, titre, cellule, edition);
    m->AjouterColonne("2", pere ? 26 : 30, nullptr, titre, cellule, edition);
    for (int i = 1; i <= m->NombreListes(); ++i) {
      TXeSkinListe& l = *m->Liste(i);
      l.SetDefaultRowHeight(16);
      TZemOptions o = l.GetZemOptions();
      // The creation row holds the category's title.
      o.Inclure(AvecCreation);
      if (!pere) o.Inclure(AvecModification);
      // A row dragged out reaches the form as a deletion, through SurSuppression. Lists 1 and 2,
      // subjects and teachers, go without the option because their rows are not dragged.
      if (i > 2) o.Inclure(AvecSuppression);
      l.SetZemOptions(o);
      l.SetFixedRows(1);
      l.SetEditable(true);  // a row may be dragged out
    }
    m->SurSauverPointeurs = [](TZemCustomList&) {};
    // Blue over a séance's block that would take the row, red elsewhere;
    // the séance's rows written white.
    m->SurAccederCouleursFantome = [this, pere](TZemCustomList&, TColor& fond, TColor& forme) {
      // The colour depends on the pointer's place over the grid, whichever list the row comes
      // from. The grid is asked for a box only when the pointer is inside it.
      const QPoint ici = Grille->mapFromGlobal(QCursor::pos());
      const bool surBloc = Grille->rect().contains(ici) && Grille->SeanceEn(Grille->CaseEn(ici)) != 0;
      fond = surBloc ? clBlue : clRed;
      if (!pere) forme = clWhite;
    };
    m->SurAccederInfoFantome = [m, resume](TZemCustomList& l, int, int ligne) {
      const TNoeudSelection* n = NoeudDe(*resume, m->IndiceListe(&l), ligne - l.FixedRows() + 1);
      return n ? WinFicheCours::LibelleNoeud(*n) : std::string();
    };
    // A row dragged out of the list and dropped: where decides.
    m->SurSuppression = [this, m, pere](TZemCustomList& l) {
      const int indice = m->IndiceListe(&l);
      // Only the first selected row is taken. Without a selection the row is 0, for which NoeudDe
      // gives null, and the drop then does nothing.
      const int ligne = l.NombreLignesSelectionnees() > 0 ? l.LigneSelectionnee(1) - l.FixedRows() + 1 : 0;
      if (pere)
        DeposerRessourceDuPere(indice, ligne, QCursor::pos());
      else
        DeposerRessourceDeSeance(indice, ligne, QCursor::pos());
    };
    if (pere)
      m->SurSelection = [this, m](TZemCustomList& l) {
        // List 4 holds the classes. A selection in another list sets the row to 0, so the
        // partition button goes grey and ChoisirPartition finds no class.
        ligneClasse_ = m->IndiceListe(&l) == 4 && l.NombreLignesSelectionnees() > 0
                           ? l.LigneSelectionnee(1) - l.FixedRows() + 1
                           : 0;
        const TNoeudSelection* n = NoeudDe(editeur_->ResumePere(), 4, ligneClasse_);
        // A class that is there through a group is excluded, as its partition is not to be chosen
        // on its own.
        BtnChoisirPartition->setEnabled(
            n && !editeur_->ComposanteParGroupe(L::Classe, static_cast<std::uint32_t>(n->Numero)));
      };
  }
}

void TFicheCoursComplexe::DeclarerColonnesSeances() {
  // The position in this table is the column number given to TexteCellule. ActualiserListeSeances
  // repeats the names in the same order to set the widths, so a column must be added, moved or
  // renamed in both.
  static constexpr const char* Noms[] = {"ProfSeance",   "MatiereSeance", "GroupeSeance",
                                         "ClasseSeance", "PartieSeance",  "SalleSeance",
                                         "AltSeance",    "PondSeance",    "NomGroupeSeance"};
  static constexpr const char* Titres[] = {"FicPreciProfesseur", "FicPreciMatiere", "FicPreciGroupe",
                                           "FicPreciClasse",     "FicPreciPartieSing", "FicpreciSalle",
                                           "FicPreciAlt",        "FicPreciPondMin", "FicPreciNomGroupe"};
  TXeSkinListe& l = *ListeSeances;
  l.SupprimerColonnes();
  for (int colonne = 0; colonne < TEditeurSeances::NombreColonnes; ++colonne) {
    // Copied into the callback by value: the text is a literal and outlives the loop, whereas a
    // reference to the loop's variable would not.
    const char* titre = Titres[colonne];
    l.AjouterColonne(
        Noms[colonne], colonne == 6 || colonne == 7 ? 42 : 83,
        [titre](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          if (r == 0) DessinsContraintes::Ecrire(li, rect, Traduire(titre), DT_CENTER, true);
        },
        nullptr,
        [this, colonne](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          const int ligne = r - li.FixedRows();
          // The order is asked of the editor at each drawing. The list may be painted before its
          // row count follows a change, so a row beyond the order is left blank.
          const std::vector<std::uint32_t> ordre = editeur_->OrdreSeances();
          if (ligne < 0 || static_cast<std::size_t>(ligne) >= ordre.size()) return;
          DessinsContraintes::Ecrire(li, rect, editeur_->TexteCellule(ordre[static_cast<std::size_t>(ligne)], colonne),
                                     DT_LEFT, true);
        },
        nullptr, "");
  }
  l.SurSelection = [this](TZemCustomList& li) {
    // An empty selection keeps the editor's séance, so clearing the list does not lose it.
    if (li.NombreLignesSelectionnees() == 0) return;
    const int ligne = li.LigneSelectionnee(1) - li.FixedRows();
    const std::vector<std::uint32_t> ordre = editeur_->OrdreSeances();
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= ordre.size()) return;
    editeur_->SelectionnerSeance(ordre[static_cast<std::size_t>(ligne)]);
    // Actualiser is not used here: through ActualiserListeSeances it would clear and set this
    // list's selection again from within its own handler.
    ActualiserMultiListeCoursSelectionne();
    Grille->MontrerSeance(editeur_->Seance());
    Grille->update();
  };
}

void TFicheCoursComplexe::ActualiserMultiListeCoursPere() {
  const TSelectionCours& s = editeur_->ResumePere();
  // The title node is taken off the count: 4 nodes give 3 rows, and a category with none gives 0
  // rather than -1.
  for (int i = 1; i <= MultiListeCoursPere->NombreListes(); ++i)
    MultiListeCoursPere->SetNombreLignes(i, std::max(s.NombreParCategorie[static_cast<std::size_t>(i - 1)] - 1, 0));
  MultiListeCoursPere->InvaliderListes();
}

void TFicheCoursComplexe::ActualiserMultiListeCoursSelectionne() {
  const TSelectionCours& s = editeur_->ResumeSeance();
  // When the summary does not cover exactly one course the lists are emptied, so no row can be
  // dragged or edited without a séance behind it.
  for (int i = 1; i <= MultiListeCoursSelectionne->NombreListes(); ++i)
    MultiListeCoursSelectionne->SetNombreLignes(
        i, s.Cours.Nombre == 1 ? std::max(s.NombreParCategorie[static_cast<std::size_t>(i - 1)] - 1, 0) : 0);
  MultiListeCoursSelectionne->InvaliderListes();
  const std::uint32_t seance = editeur_->Seance();
  MultiListeCoursSelectionne->setEnabled(seance != 0);
  // The combos are filled here so that a change of séance, which does not go through Actualiser,
  // refreshes them as well.
  RemplirCombos();
  BtnDupliquer->setEnabled(seance != 0 && editeur_->DuplicationPossible());
  BtnSupprimer->setEnabled(seance != 0);
  BtnViderSeance->setEnabled(seance != 0 && editeur_->SeanceVidable());
}

void TFicheCoursComplexe::ActualiserListeSeances() {
  TXeSkinListe& l = *ListeSeances;
  const std::vector<std::uint32_t> ordre = editeur_->OrdreSeances();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(ordre.size()));
  static constexpr const char* Noms[] = {"ProfSeance",   "MatiereSeance", "GroupeSeance",
                                         "ClasseSeance", "PartieSeance",  "SalleSeance",
                                         "AltSeance",    "PondSeance",    "NomGroupeSeance"};
  // The visible columns come from the editor and may change with the séances' contents, so the
  // widths are worked out again at each refresh, from the list's present width.
  const auto visibles = editeur_->ColonnesVisibles();
  const auto largeurs = TEditeurSeances::LargeursColonnes(visibles, l.width());
  for (int i = 0; i < TEditeurSeances::NombreColonnes; ++i)
    l.SetLargeurColonneParNom(Noms[i], largeurs[static_cast<std::size_t>(i)]);
  // The selection is rebuilt from the editor's séance, as its row may have moved or gone. If it is
  // not in the order, nothing stays selected.
  l.ViderSelection();
  const auto ici = std::find(ordre.begin(), ordre.end(), editeur_->Seance());
  if (ici != ordre.end()) l.SelectionnerLigne(l.GetFixedRows() + static_cast<int>(ici - ordre.begin()));
  l.Invalider();
}

void TFicheCoursComplexe::Actualiser() {
  // The grid is prepared before the rest and repainted at the end, once lists, combos and buttons
  // agree with the editor.
  Grille->Preparer();
  ActualiserMultiListeCoursPere();
  ActualiserMultiListeCoursSelectionne();
  ActualiserListeSeances();
  CBVerrouiller->SetCheckedSansNotification(editeur_->Verrouille());
  CBVerrouiller->setVisible(editeur_->Personnalise());
  Grille->update();
}

void TFicheCoursComplexe::RemplirCombos() {
  const std::uint32_t seance = editeur_->Seance();
  // The cast gives both combos one pointer type, which the braced list needs.
  for (TXebsSkinComboBox* c : {static_cast<TXebsSkinComboBox*>(ComboAlternance), ComboPonderation}) {
    c->Vider();
    c->setEnabled(seance != 0);
  }
  PanelPonderation->clear();
  BtnPonderation->setEnabled(seance != 0);
  // Without a séance the combos stay empty and disabled, and nothing left over from the previous
  // séance is shown.
  if (seance == 0) return;
  int choisi = -1;
  // The editor also sets choisi, the entry to show as selected. The call is made once, before the
  // first entry is added, so choisi is ready when the loop ends.
  for (const TEditeurSeances::TChoix& c : editeur_->ChoixAlternances(choisi))
    ComboAlternance->AjouterElement(c.Texte, c.Numero);
  ComboAlternance->SetItemIndex(choisi);
  for (const TEditeurSeances::TChoix& c : editeur_->ChoixPonderations(choisi))
    ComboPonderation->AjouterElement(c.Texte, c.Numero);
  ComboPonderation->SetItemIndex(choisi);
  // A weighting numbered 0 has no text, and the panel is then left blank.
  const std::uint32_t ponderation = WinCours::Unite().Valeur(seance, &TCours::Ponderation);
  PanelPonderation->setText(VersQString(ponderation ? WinPonderation::TextePonderation(ponderation) : std::string()));
}

// Without teachers n is still 1, and with 9 it is 6. The grid is told directly, not through the
// combo's OnChange. The grid must already know its teachers.
void TFicheCoursComplexe::RemplirNombreProfsVisibles() {
  // 1 to the parent's teachers, 6 at most; the last chosen.
  const int n = std::clamp(static_cast<int>(Grille->Professeurs().size()), 1, 6);
  NombreProfsVisibles->Vider();
  for (int i = 1; i <= n; ++i) NombreProfsVisibles->AjouterElement(std::to_string(i), i);
  NombreProfsVisibles->SetItemIndex(n - 1);
  Grille->SetColonnesVisibles(n);
}

void TFicheCoursComplexe::ComboAlternanceChange() {
  const int i = ComboAlternance->ItemIndex();
  // 0 stands both for no entry and for the automatic figure, and neither is an alternation to set.
  const auto alternance = i >= 0 ? static_cast<std::uint32_t>(ComboAlternance->Valeur(i)) : 0u;
  // Answered no, or the séance's own: the combo shows the séance's again.
  if (alternance != 0) editeur_->ChangerAlternance(alternance);
  Actualiser();
}

void TFicheCoursComplexe::ComboPonderationChange() {
  const int i = ComboPonderation->ItemIndex();
  if (i >= 0) editeur_->ChangerPonderation(static_cast<std::uint32_t>(ComboPonderation->Valeur(i)));
  Actualiser();
}

void TFicheCoursComplexe::BtnPonderationClick() {
  if (editeur_->Seance() == 0) return;
  const std::uint32_t ponderation = WinAffCoursModification::ChoisirPonderation();
  // 0 means that no weighting was chosen, and the séance keeps its own.
  if (ponderation != 0) editeur_->ChangerPonderation(ponderation);
  Actualiser();
}

void TFicheCoursComplexe::ChoisirMatiereSeance() {
  if (editeur_->Seance() == 0) return;
  std::vector<FicMatie::TMatiereChoisie> table;
  // Over the editor, 12 pixels down.
  const QRect ici(mapToGlobal(QPoint(0, 12)), size());
  // Only an answer of 1 with at least one subject changes anything, and the first subject of the
  // table is the one used.
  if (FicMatie::ChoisirMatieres(false, 0, ici, &table) != 1 || table.empty()) return;
  editeur_->ChangerMatiere(table.front().Matiere, static_cast<std::uint8_t>(table.front().Valeur));
  Actualiser();
}

// Brings the form into line with a newly read course. The order counts: the editor is read first,
// the grid takes its teachers from it, the combo takes its size from the grid, and Actualiser then
// shows the whole.
void TFicheCoursComplexe::Preparer() {
  editeur_->Preparer();
  editeur_->ActualiserPanneauVerrouillage();
  Grille->Preparer();
  RemplirNombreProfsVisibles();
  Actualiser();
}

// List 1 opens the choice of a subject, list 2 does nothing, and the lists from 3 on offer the
// parent's resources. Rows that hold no resource serve to add one.
void TFicheCoursComplexe::EditerRessourceSeance(int indice, int ligne) {
  if (editeur_->Seance() != 0 && indice == 1) {
    ChoisirMatiereSeance();
    return;
  }
  if (editeur_->Seance() == 0 || indice < 3) return;  // teachers: not from here
  const std::uint8_t genre = WinRubri::GenreDeCategorie(static_cast<std::uint8_t>(indice - 1));
  // Without a node ancienne is 0, which tells AjouterOuRemplacer that there is nothing to replace.
  const TNoeudSelection* n = NoeudDe(editeur_->ResumeSeance(), indice, ligne);
  const std::uint32_t ancienne = n ? static_cast<std::uint32_t>(n->Numero) : 0;
  // The parent's free resources of that kind, in a pop-up.
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ChoixRessourceSeance"));
  for (std::uint32_t r : editeur_->RessourcesLibresDuPere(genre)) {
    QAction* a = menu.addAction(VersQString(WinAffRessource::NomRessource(genre, r, 2, 2)));
    a->setData(static_cast<uint>(r));
  }
  // With no free resource left, no empty menu is opened. Closing the menu without a choice changes
  // nothing either.
  if (menu.isEmpty()) return;
  QAction* choix = menu.exec(QCursor::pos());
  if (!choix) return;
  editeur_->AjouterOuRemplacer(genre, ancienne, choix->data().toUInt());
  Actualiser();
}

// The place of the drop decides: on the séance's lists the resource joins the selected séance, on
// a block of the grid it joins that block's séance, and elsewhere a class or part loses its
// partition.
void TFicheCoursComplexe::DeposerRessourceDuPere(int indice, int ligne, QPoint ecran) {
  const TNoeudSelection* n = NoeudDe(editeur_->ResumePere(), indice, ligne);
  if (!n || indice < 3) return;  // subjects and teachers are not dragged
  const std::uint8_t genre = WinRubri::GenreDeCategorie(static_cast<std::uint8_t>(indice - 1));
  const auto ressource = static_cast<std::uint32_t>(n->Numero);
  // The widget found is the innermost one under the pointer, usually a list inside the multi-list,
  // hence the test on ancestors as well.
  QWidget* sous = QApplication::widgetAt(ecran);
  if (sous && (sous == MultiListeCoursSelectionne || MultiListeCoursSelectionne->isAncestorOf(sous))) {
    if (editeur_->Seance() != 0) editeur_->AjouterRessource(editeur_->Seance(), genre, ressource);
  } else if (sous == Grille) {
    // A drop on the grid beside the blocks gives 0: nothing is added, and the partition is kept
    // too, since this branch has been taken.
    const std::uint32_t seance = Grille->SeanceEn(Grille->CaseEn(Grille->mapFromGlobal(ecran)));
    if (seance != 0) editeur_->AjouterRessource(seance, genre, ressource);
  } else if (genre == L::Classe || genre == L::PartieDeClasse) {
    // Dropped elsewhere: the class's chosen partition goes.
    const std::uint32_t classe =
        genre == L::Classe ? ressource : WinPartieDeClasse::Unite().Valeur(ressource, &TPartieDeClasse::Classe);
    // A part leads to its class, so dropping one part gives up the partition for the whole class.
    const std::uint32_t partition = editeur_->PartitionDeLaClasse(classe);
    if (partition != 0) editeur_->RemplacerPartition(partition, 0);
  }
  Actualiser();
}

// On another séance's block the resource moves there, back on its own lists nothing happens, and
// elsewhere it is removed after a question.
void TFicheCoursComplexe::DeposerRessourceDeSeance(int indice, int ligne, QPoint ecran) {
  const std::uint32_t seance = editeur_->Seance();
  const TNoeudSelection* n = NoeudDe(editeur_->ResumeSeance(), indice, ligne);
  if (!n || indice < 3 || seance == 0) return;
  const std::uint8_t genre = WinRubri::GenreDeCategorie(static_cast<std::uint8_t>(indice - 1));
  // Copied now because the node belongs to the summary of the séance that the calls below change.
  const auto ressource = static_cast<std::uint32_t>(n->Numero);
  if (editeur_->ComposanteParGroupe(genre, ressource)) {
    Informer(MessageComposanteDeGroupe);
    return;
  }
  QWidget* sous = QApplication::widgetAt(ecran);
  // A deletion by keyboard arrives here as well. The pointer may then still be over the list,
  // which for a drag means dropped back where it came from, so that test is skipped.
  const bool clavier = MultiListeCoursSelectionne->Liste(indice) &&
                       MultiListeCoursSelectionne->Liste(indice)->ListeInterne()->SuppressionClavierEnCours();
  if (!clavier && sous && MultiListeCoursSelectionne->isAncestorOf(sous)) return;
  const std::uint32_t autre =
      sous == Grille ? Grille->SeanceEn(Grille->CaseEn(Grille->mapFromGlobal(ecran))) : 0;
  if (autre != 0 && autre != seance) {
    // Moved to the other séance without a question; back when refused.
    editeur_->SupprimerRessource(seance, genre, ressource, false);
    // The resource has already left its first séance here. The selection follows it only when the
    // other séance takes it, so after a refusal the user stays on the séance that has it back.
    if (editeur_->AjouterRessource(autre, genre, ressource))
      editeur_->SelectionnerSeance(autre);
    else
      editeur_->AjouterRessource(seance, genre, ressource);
  } else {
    editeur_->SupprimerRessource(seance, genre, ressource, true);
  }
  Actualiser();
}

void TFicheCoursComplexe::ChoisirPartition() {
  // ligneClasse_ was set by the last selection in the parent's lists. The node is looked up
  // afresh, so a row that no longer exists ends the choice here.
  const TNoeudSelection* n = NoeudDe(editeur_->ResumePere(), 4, ligneClasse_);
  if (!n) return;
  const auto classe = static_cast<std::uint32_t>(n->Numero);
  const std::uint32_t ancienne = editeur_->PartitionDeLaClasse(classe);
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ChoixPartition"));
  menu.addSection(VersQString(Traduire("FicCrsCoChoisirPartitionDe") + " " +
                              WinAffRessource::NomRessource(L::Classe, classe, 0, 0)));
  WinPartition::ParcourirPartitionsDeLaClasse(classe, [&] {
    // The walk makes each partition the current record in turn, so number and name are read on the
    // spot. Returning false goes on to the next one.
    const std::uint32_t p = WinPartition::Unite().NumeroCourant();
    QAction* a = menu.addAction(VersQString(WinPartition::Unite().Tampon()->Nom.str()));
    a->setCheckable(true);
    a->setChecked(p == ancienne);
    a->setData(static_cast<uint>(p));
    return false;
  });
  // The entry for no partition carries 0 and appears only when there is one to give up. Passed on
  // as the new partition, that 0 removes the old one.
  if (ancienne != 0) menu.addAction(VersQString(Traduire("FicCrsCoAucunePartition")))->setData(0u);
  QAction* choix = menu.exec(QCursor::pos());
  if (!choix) return;
  editeur_->RemplacerPartition(ancienne, choix->data().toUInt());
  Actualiser();
}

// ---- The module

namespace FicCrsCo {

// Opens only for a single selected course that FiltrerCours lets through; otherwise the answer is
// mrCancel, as if the user had closed the window.
int OuvrirCoursComplexe() {
  const std::vector<std::uint32_t> selection = WinAffCours::CopierSelectionCours();
  if (selection.size() != 1) return mrCancel;
  const std::vector<std::uint32_t> cours = FicPreci::FiltrerCours(selection);
  if (cours.empty()) return mrCancel;
  // The course sheet would stand over the editor's grid: hidden meanwhile.
  WinRubri::MasquerFicheCours();
  TFichePrecisions fiche(cours, FenetreDeRattachement());
  return fiche.ShowModal();
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicCrsCo);
  // The callbacks handle the editor as a plain QWidget, so FicPreci needs no knowledge of this
  // class. The host given as parent owns the form.
  FicPreci::Services.CreerEditeurSeances = [](QWidget* hote) -> QWidget* {
    return new TFicheCoursComplexe(hote);
  };
  FicPreci::Services.FermerEditeurSeances = [](QWidget* editeur, bool ok) {
    // The cast gives null for a widget of another type, which is then ignored.
    if (auto* f = qobject_cast<TFicheCoursComplexe*>(editeur)) f->Fermer(ok);
  };
  FicPreci::Services.PreparerEditeurSeances = [](QWidget* editeur) {
    if (auto* f = qobject_cast<TFicheCoursComplexe*>(editeur)) f->Preparer();
  };
  WinCommandesMenus::Services.OuvrirCoursComplexe = &OuvrirCoursComplexe;
  // choix carries the boxes both ways, one flag for each. With subjects and rooms set, the first
  // and third boxes open ticked; if rooms is then unticked, choix comes back with subjects alone.
  WinCoursComplexe::Services.ConfirmerViderSeance = [](const std::string& texte, std::uint16_t& choix) {
    std::vector<TCaseConfirmation> cases = {
        {Traduire("FicCrsCoViderMatieres"), (choix & TEditeurSeances::ViderMatieres) != 0},
        {Traduire("FicCrsCoViderClassesParties"), (choix & TEditeurSeances::ViderClassesParties) != 0},
        {Traduire("FicCrsCoViderSalles"), (choix & TEditeurSeances::ViderSalles) != 0},
    };
    const std::int32_t r = FicConfiNCheckBox::ConfirmerAvecCases(
        texte, cases, gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)));
    // The flags are rebuilt from the boxes by position, so the order must match the table above.
    // They are written back even after a no; only the result says whether to go on.
    choix = static_cast<std::uint16_t>((cases[0].Coche ? TEditeurSeances::ViderMatieres : 0) |
                                       (cases[1].Coche ? TEditeurSeances::ViderClassesParties : 0) |
                                       (cases[2].Coche ? TEditeurSeances::ViderSalles : 0));
    return r == mrYes;
  };
}

// FicPreci's callbacks are reset as a whole, while in the other two modules only the callback set
// by Initialiser is cleared.
void Finaliser() {
  FicPreci::Services = {};
  WinCommandesMenus::Services.OuvrirCoursComplexe = {};
  WinCoursComplexe::Services.ConfirmerViderSeance = {};
}

}  // namespace FicCrsCo
}  // namespace zem
