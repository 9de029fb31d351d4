/*
 * Shows and edits, for the first selected teacher that exists, the subjects he can replace in and
 * his preferred replacement ranges painted on a weekly grid. Entrer resets the brush and the
 * weeks, then calls Actualiser, which loads the teacher's state into the form's fields; the
 * drawing callbacks read those fields, so they must be brought up to date before a redraw. A
 * stroke runs through GrilleMouseDown, GrilleMouseMove and GrilleMouseUp: it changes occupation_
 * in memory and is stored at the release, after which the display is loaded again. The subject
 * buttons store first and then refresh through FinSelectionMatieres. Initialiser has to run before
 * a form is built, since it registers the texts and the form's factory.
 */
#include "ui/resources/replacements/FicAffRemplacement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/courses/WinDispo.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/grids/BoutonsPinceaux.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinGrill.h"
#include "ui/resources/replacements/WinAffRemplacement.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XeFlatBoutonImage.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace PR = WinPlagesRemplacement;
using Traduction::Traduire;

// The constructor reads most of these captions once, so they must be registered by Initialiser
// before it runs. A key here and the one given to Traduire have to match letter for letter.
const Traduction::TTexte Textes[] = {
    {"FicAffRemplacementTitre", "Paramètres de remplacement"},
    {"FicAffRemplacementTitreMatieres", "Matières remplaçables"},
    {"FicAffRemplacementToutesLesMatieres", "Toutes les matières"},
    {"FicAffRemplacementMatieresEnseignees", "Les matières qu'il enseigne"},
    {"FicAffRemplacementChoisirMatieres", "Choisir les matières ..."},
    {"FicAffRemplacementLibelle", "Matière"},
    {"FicAffRemplacementTitrePlages", "Plages de remplacement préférentielles"},
    {"FicAffRemplacementSaisiePlage", "Saisissez les plages de remplacement avec le pinceau :"},
    {"FicAffRemplacementPriorite1", "Priorité 1"},
    {"FicAffRemplacementPriorite2", "Priorité 2"},
    {"FicAffRemplacementHebdomadaire", "Toutes les semaines"},
    {"FicAffRemplacementQuinzaine1", "Semaines A"},
    {"FicAffRemplacementQuinzaine2", "Semaines B"},
    {"FicAffRemplacementSelectionnerProf",
     "Sélectionnez dans la liste le professeur dont vous voulez voir les paramètres de "
     "remplacement."},
};

// The heights must hold what the constructor places at fixed positions: the last subject button
// ends at 72 + 26 = 98, under the 105 of HauteurBoutons, and the weeks panel ends at 60 + 24 = 84,
// under the 88 of HauteurChoixPriorite. Moving a button or a radio row means checking these again.
constexpr int HauteurTitre = 23, LargeurMatieres = 259, HauteurBoutons = 105,
              HauteurChoixPriorite = 88;

const QPixmap& ImageCours() {
  // Loaded at the first call and kept, since drawing asks for it for each cell with a course. It
  // can't be a namespace-level object: a QPixmap needs the QGuiApplication to exist.
  static const QPixmap image = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "FicheCours"));
  return image;
}

// The hatch phase along a side, so that the lines of neighbouring cells meet.
int Decalage(int taille) {
  // A size of 0 or 1 gives a half of 0, which would make the modulo below divide by zero; both
  // returns guard against it.
  if (taille <= 0) return 0;
  const int h = taille / 2;
  if (h <= 0) return 0;
  // Works on half the size, with 20 being the same step that is given to the hatching call. A size
  // of 30 gives h = 15 and 20 % 15 = 5; a size of 50 gives h = 25 and 20 - 5 = 15; a size of 80
  // gives h = 40 and 20 - 0 = 20.
  return h <= 20 ? 20 % h : 20 - h % 20;
}

// Takes the first number of the selection that is still a teacher of the base, passing over the
// others. On false, the caller's variable is left untouched.
bool PremierSelectionne(std::uint32_t& professeur) {
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  // TListeNumeros counts from 1, so the bound is inclusive.
  for (std::uint32_t i = 1; i <= s.Nombre; ++i)
    if (WinProfesseur::ExisteProfesseur(s.Valeur(i))) {
      professeur = s.Valeur(i);
      return true;
    }
  return false;
}

}  // namespace

namespace FARp = FicAffRemplacement;

TFicheRemplacement::TFicheRemplacement(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FARp::Instance);
  setObjectName(QStringLiteral("FicheRemplacement"));
  // Read once, here: the buttons, the deletion in the list and the strokes all follow this copy,
  // so a later change of the read-only state would not reach this form.
  consultation_ = WinFichier::EnConsultation();
  PanelRemplacement = new QWidget(this);
  PanelRemplacement->setObjectName(QStringLiteral("PanelRemplacement"));
  DefinirPanneauPrincipal(PanelRemplacement);
  PanelTitreRemplacement = new TXeSkinPanelTitre(PanelRemplacement);
  PanelTitreRemplacement->setObjectName(QStringLiteral("PanelTitreRemplacement"));
  PanelTitreRemplacement->SetTypeTitre(TT_Principal);
  PanelTitreRemplacement->SetBoutonFermer(false);

  // The subjects.
  PanelMatieres = new QWidget(PanelRemplacement);
  PanelMatieres->setObjectName(QStringLiteral("PanelMatieres"));
  LabelTitreMatieres = new TXeSkinPanelTitre(PanelMatieres);
  LabelTitreMatieres->setObjectName(QStringLiteral("LabelTitreMatieres"));
  LabelTitreMatieres->SetTypeTitre(TT_Secondaire);
  LabelTitreMatieres->SetBoutonFermer(false);
  LabelTitreMatieres->SetCaption("  " + Traduire("FicAffRemplacementTitreMatieres"));
  PanelBoutonsMatieres = new QWidget(PanelMatieres);
  PanelBoutonsMatieres->setObjectName(QStringLiteral("PanelBoutonsMatieres"));
  // The local captures serve during the constructor only, while the connected lambda outlives it;
  // that one therefore takes the member pointer by value and must not capture by reference.
  const auto bouton = [&](const char* nom, const char* cle, int haut, void (TFicheRemplacement::*clic)()) {
    auto* b = new TXebsSkinButton(PanelBoutonsMatieres);
    b->setObjectName(VersQString(nom));
    b->SetCaption(Traduire(cle));
    b->setGeometry(0, haut, 250, 26);
    b->setEnabled(!consultation_);
    connect(b, &QPushButton::clicked, this, [this, clic] { (this->*clic)(); });
    return b;
  };
  BtnToutesLesMatieres = bouton("BtnToutesLesMatieres", "FicAffRemplacementToutesLesMatieres", 8,
                                &TFicheRemplacement::BtnToutesLesMatieresClick);
  BtnMatieresEnseignees = bouton("BtnMatieresEnseignees", "FicAffRemplacementMatieresEnseignees", 40,
                                 &TFicheRemplacement::BtnMatieresEnseigneesClick);
  BtnChoisirMatieres = bouton("BtnChoisirMatieres", "FicAffRemplacementChoisirMatieres", 72,
                              &TFicheRemplacement::BtnChoisirMatieresClick);
  ListeMatieres = new TXeSkinListe(PanelMatieres);
  ListeMatieres->setObjectName(QStringLiteral("ListeMatieres"));
  ListeMatieres->SetXeSkinData(Habillage(1));
  ListeMatieres->SetDefaultRowHeight(19);
  ListeMatieres->SetRowCount(1);
  ListeMatieres->SetFixedRows(1);
  TZemOptions zem = ListeMatieres->GetZemOptions();
  for (TZemOption o : {AvecMultiSelec, AvecSuppression}) zem.Inclure(o);
  ListeMatieres->SetZemOptions(zem);
  TZemCustomList& interne = *ListeMatieres->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  // Refused in read-only mode. ListeMatieresSurSuppression tests the same flag again before it
  // stores anything.
  ListeMatieres->SurRequeteSuppression = [this](TZemCustomList&, TListCoord) {
    return !consultation_;
  };
  ListeMatieres->SurSuppression = [this](TZemCustomList&) { ListeMatieresSurSuppression(); };
  interne.SurAccederInfoFantome = [this](TZemCustomList&, int, int ligne) {
    // List rows count the title row, matieres_ does not: with one fixed row, row 3 is
    // matieres_[2]. The title row gives -1 and so an empty text.
    const int i = ligne - ListeMatieres->GetFixedRows();
    if (i < 0 || i >= static_cast<int>(matieres_.size())) return std::string();
    return WinMatiere::Unite().Vue()[matieres_[static_cast<std::size_t>(i)]].Libelle.str();
  };

  // The ranges.
  PanelPlages = new QWidget(PanelRemplacement);
  PanelPlages->setObjectName(QStringLiteral("PanelPlages"));
  LabelTitrePlages = new TXeSkinPanelTitre(PanelPlages);
  LabelTitrePlages->setObjectName(QStringLiteral("LabelTitrePlages"));
  LabelTitrePlages->SetTypeTitre(TT_Secondaire);
  LabelTitrePlages->SetBoutonFermer(false);
  LabelTitrePlages->SetCaption("  " + Traduire("FicAffRemplacementTitrePlages"));
  PanelChoixPriorite = new QWidget(PanelPlages);
  PanelChoixPriorite->setObjectName(QStringLiteral("PanelChoixPriorite"));
  LabelChoixPriorite = new QLabel(VersQString(Traduire("FicAffRemplacementSaisiePlage")), PanelChoixPriorite);
  LabelChoixPriorite->setObjectName(QStringLiteral("LabelChoixPriorite"));
  LabelChoixPriorite->setGeometry(10, 10, 500, 20);
  int x = 10;
  const std::vector<BoutonsPinceaux::TBoutonPinceau> pinceaux = BoutonsPinceaux::Creer(
      PanelChoixPriorite, 1,
      {{"BtnPriorite1", "PinceauMagenta", "LabelPriorite1", "FicAffRemplacementPriorite1",
        [this] { BtnPriorite1Click(); }},
       {"BtnPriorite2", "PinceauViolet", "LabelPriorite2", "FicAffRemplacementPriorite2",
        [this] { BtnPriorite2Click(); }}},
      x, 34, 5, 60);
  // The indexes follow the order of the brushes in the call above; swapping two entries there
  // would swap the buttons here.
  BtnPriorite1 = pinceaux[0].Bouton;
  LabelPriorite1 = pinceaux[0].Libelle;
  BtnPriorite2 = pinceaux[1].Bouton;
  LabelPriorite2 = pinceaux[1].Libelle;
  PanelChoixQuinzaine = new QWidget(PanelChoixPriorite);
  PanelChoixQuinzaine->setObjectName(QStringLiteral("PanelChoixQuinzaine"));
  PanelChoixQuinzaine->setGeometry(0, 60, 450, 24);
  const auto radio = [&](const char* nom, const char* cle, int tag, int gauche) {
    auto* r = new TXeSkinRadioButton(PanelChoixQuinzaine);
    r->setObjectName(VersQString(nom));
    r->SetCaption(Traduire(cle));
    r->Tag = tag;
    r->setGeometry(gauche, 2, 140, 18);
    connect(r, &QAbstractButton::released, this, [this, tag] { RBQuinzaineMouseUp(tag); });
    return r;
  };
  // The tag codes the fortnights by divisibility, as RBQuinzaineMouseUp reads it: 2 for the first,
  // 3 for the second, 6 for both.
  RBhebdomadaire = radio("RBhebdomadaire", "FicAffRemplacementHebdomadaire", 6, 10);
  RBQuinzaine1 = radio("RBQuinzaine1", "FicAffRemplacementQuinzaine1", 2, 170);
  RbQuinzaine2 = radio("RbQuinzaine2", "FicAffRemplacementQuinzaine2", 3, 330);

  auto* g = new TXeCustomGrille(PanelPlages);
  GrilleRemplacement = g;
  g->setObjectName(QStringLiteral("GrilleRemplacement"));
  g->SetEpaisseurTitreColonnes(20);
  g->SetEpaisseurTitreLignes(46);
  g->SetMargeDroite(4);
  g->SetMargeBasse(6);
  g->LinesColor = clBlack;
  g->SetHorzCadreAdjust(caCenter);
  g->SetGrilleColor(clGray);
  g->OnDrawCell = [this](TCustomGrille& grille, int c, int r, const QRect& rect) {
    GrilleRemplacementDrawCell(grille, c, r, rect);
  };
  g->SurRequeteSeparateurGrille = [](TCustomGrille& grille, int i, TListCoord cellule) {
    return WinGrill::TypeSeparation(grille, i, cellule);
  };
  // Only the left button alone paints.
  g->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b, Qt::KeyboardModifiers m, int,
                                 int, TListCoord c) {
    if (b == Qt::LeftButton && m == Qt::NoModifier) GrilleMouseDown(c.X, c.Y);
  };
  g->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers m, int, int,
                                 TListCoord c) {
    // Moves arrive without a stroke too, and GrilleMouseMove drops them through enDeplacement_.
    // With a modifier key held, the rectangle stays as it was until the key is let go.
    if (m == Qt::NoModifier) GrilleMouseMove(c.X, c.Y);
  };
  // Not filtered by button or modifier, unlike the press: a stroke must end at the release even if
  // a key was pressed meanwhile.
  g->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                               TListCoord) { GrilleMouseUp(); };
  WinGrill::DimensionnerGrille(*g, 0);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  // primaryScreen can return null, in which case the larger minimum of 15 is taken.
  g->SetMinRowHeight(ecran && ecran->size().width() < 800 ? 11 : 15);

  // Over the whole display when no teacher is chosen.
  PanelMessage = new QLabel(VersQString(Traduire("FicAffRemplacementSelectionnerProf")), this);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setWordWrap(true);
  PanelMessage->hide();
  // Kept last: a resize event runs Disposer, which goes through the panels, the list, the grid and
  // the message created above.
  resize(700, 500);
}

TFicheRemplacement::~TFicheRemplacement() {
  // Needs the grid alive, so it is done in this body, before the base destructors delete the child
  // widgets.
  WinGrill::LibererCurseurs(*GrilleRemplacement);
  // Cleared only if it still designates this form, so that destroying an old form does not drop
  // the pointer to a newer one.
  if (FARp::Instance == this) FARp::Instance = nullptr;
}

std::string TFicheRemplacement::TitreAffichage() const { return Traduire("FicAffRemplacementTitre"); }

std::int32_t TFicheRemplacement::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // IndiceLargeur counts from 1: 3 gives 600. An index outside 1 to 7 gives 0 rather than a read
  // past the table.
  static constexpr std::int32_t Largeurs[] = {345, 390, 600, 650, 750, 850, 1000};
  const int i = taille.IndiceLargeur;
  return i >= 1 && i <= 7 ? Largeurs[i - 1] : 0;
}

// The number of grid rows in a day, and the factor that turns a cell into a place: column *
// PlacesParJour() + row. With 20 places a day, column 2 and row 5 make place 45.
int TFicheRemplacement::PlacesParJour() const { return WinTraceDispo::PlacesParJour(); }

void TFicheRemplacement::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // When the panel is attached elsewhere, its size is no longer set by this form; Disposer then
  // works from the size the panel has.
  if (!EstAttache()) PanelRemplacement->setGeometry(rect());
  Disposer();
}

// The subjects keep a fixed width and the grid takes the rest. For a panel of 700 by 500, 477
// remain under the title; the list starts at 132 and is 341 high, the grid starts at 115 and
// measures 433 by 358. The max calls keep a very small panel from giving negative sizes.
void TFicheRemplacement::Disposer() {
  const QRect r(QPoint(0, 0), PanelRemplacement->size());
  // The message lies over the panel, as large as it, so that it shows
  // whether the panel is lent to the main window or not.
  if (PanelMessage->parentWidget() != PanelRemplacement) PanelMessage->setParent(PanelRemplacement);
  PanelMessage->setGeometry(r);
  PanelTitreRemplacement->setGeometry(0, 0, r.width(), HauteurTitre);
  const int haut = HauteurTitre, hauteur = std::max(0, r.height() - haut);
  PanelMatieres->setGeometry(0, haut, LargeurMatieres, hauteur);
  LabelTitreMatieres->setGeometry(4, 4, LargeurMatieres - 8, HauteurTitre);
  PanelBoutonsMatieres->setGeometry(4, 4 + HauteurTitre, LargeurMatieres - 8, HauteurBoutons);
  const int listeHaut = 4 + HauteurTitre + HauteurBoutons;
  // The column width that follows is set only once the two columns exist, because a resize can
  // come before Entrer has declared them.
  ListeMatieres->setGeometry(4, listeHaut, LargeurMatieres - 8, std::max(0, hauteur - listeHaut - 4));
  // The subject's name takes the rest of the list's width.
  if (ListeMatieres->ListeInterne()->NombreColonnes() == 2)
    ListeMatieres->ListeInterne()->SetColWidths(1, std::max(40, LargeurMatieres - 8 - 30 - 20));
  const int largeurPlages = std::max(0, r.width() - LargeurMatieres);
  PanelPlages->setGeometry(LargeurMatieres, haut, largeurPlages, hauteur);
  LabelTitrePlages->setGeometry(4, 4, std::max(0, largeurPlages - 8), HauteurTitre);
  PanelChoixPriorite->setGeometry(4, 4 + HauteurTitre, std::max(0, largeurPlages - 8), HauteurChoixPriorite);
  const int grilleHaut = 4 + HauteurTitre + HauteurChoixPriorite;
  GrilleRemplacement->setGeometry(4, grilleHaut, std::max(0, largeurPlages - 8),
                                  std::max(0, hauteur - grilleHaut - 4));
  GrilleRemplacement->MettreEnPage();
}

void TFicheRemplacement::DeclarerColonnes() {
  TXeSkinListe& l = *ListeMatieres;
  // Entrer runs this at each showing; without the removal the columns would pile up.
  l.SupprimerColonnes();
  l.AjouterColonne(
      "1", 30, nullptr, nullptr,
      [this](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        // The drawing reads matieres_ at paint time, so a row without a subject behind it has to
        // be skipped. ActualiserMatieres keeps the row count and the vector in step.
        const int i = ligne - liste.FixedRows();
        if (i < 0 || i >= static_cast<int>(matieres_.size())) return;
        TCanevas& cv = liste.Canvas();
        cv.CouleurPinceau = static_cast<TColor>(
            WinMatiere::Unite().Vue()[matieres_[static_cast<std::size_t>(i)]].CouleurMatiere);
        cv.PinceauVide = false;
        cv.RemplirRect(r.adjusted(2, 2, -2, -2));
      },
      nullptr, "");
  // Copied into the drawing lambda, which is called long after this function has returned.
  const std::string titre = Traduire("FicAffRemplacementLibelle");
  l.AjouterColonne(
      "2", std::max(40, LargeurMatieres - 8 - 30 - 20),
      [titre](TZemCustomList& liste, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& cv = liste.Canvas();
        cv.Police.setBold(true);
        cv.EcrireTexteCellule(r, 3, 2, titre, DT_CENTER);
      },
      nullptr,
      [this](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
        const int i = ligne - liste.FixedRows();
        if (i < 0 || i >= static_cast<int>(matieres_.size())) return;
        liste.Canvas().EcrireTexteCellule(
            r, 3, 2, WinMatiere::Unite().Vue()[matieres_[static_cast<std::size_t>(i)]].Libelle.str(),
            DT_LEFT);
      },
      nullptr, "");
}

void TFicheRemplacement::Entrer() {
  FARp::AffichageActif = true;
  DeclarerColonnes();
  BtnPriorite1->SetEnfonce(true);
  priorite_ = PR::Priorite1;
  // Disabling the panel also disables its children, so the brushes and the week radios are all
  // closed in read-only mode.
  PanelChoixPriorite->setEnabled(!consultation_);
  GrilleRemplacement->SetGrilleCursor(consultation_ ? QCursor(Qt::ForbiddenCursor)
                                                    : QCursor(Qt::CrossCursor));
  // The radios are set without notification, so the field has to be given its value by hand. Both
  // must be ready before Actualiser, which computes semaines_ from quinzaines_.
  quinzaines_ = PR::Hebdomadaire;
  RBhebdomadaire->SetCheckedSansNotification(true);
  RBQuinzaine1->SetCheckedSansNotification(false);
  RbQuinzaine2->SetCheckedSansNotification(false);
  PanelTitreRemplacement->SetCaption(TitreAvecRessource({}, 0, {}));
  Actualiser(0);
}

void TFicheRemplacement::Sortir() {
  // Leaving during a stroke abandons it: GrilleMouseUp then returns at once and nothing is stored.
  // The cells painted in memory are replaced at the next Actualiser that finds a teacher.
  enDeplacement_ = false;
  FARp::AffichageActif = false;
}

void TFicheRemplacement::Actualiser(std::int32_t) {
  std::uint32_t professeur = 0;
  if (!PremierSelectionne(professeur)) {
    // No teacher: the message alone, over the whole display.
    professeur_ = 0;
    for (QWidget* w : {static_cast<QWidget*>(PanelTitreRemplacement), PanelMatieres, PanelPlages})
      w->hide();
    // Disposer may give the message a new parent, and setParent hides a widget, so the show must
    // come after it.
    Disposer();
    PanelMessage->show();
    PanelMessage->raise();
    return;
  }
  const TypeDomaineHebdomadaire& courantes = WinDomaine::SemainesSelectionnees;
  if (PR::AvecChoixQuinzaine(courantes)) {
    PanelChoixQuinzaine->show();
  } else {
    // With no fortnight to choose, the radios are hidden; a choice made earlier would otherwise go
    // on limiting the strokes without being visible.
    quinzaines_ = PR::Hebdomadaire;
    RBhebdomadaire->SetCheckedSansNotification(true);
    RBQuinzaine1->SetCheckedSansNotification(false);
    RbQuinzaine2->SetCheckedSansNotification(false);
    PanelChoixQuinzaine->hide();
  }
  // Comes after the block above, which may have changed quinzaines_.
  CalculerSemaines();
  PanelMessage->hide();
  for (QWidget* w : {static_cast<QWidget*>(PanelTitreRemplacement), PanelMatieres, PanelPlages})
    w->show();
  professeur_ = professeur;
  // A copy of the stored mark, read again only here. ActualiserMatieres and the grid drawing
  // depend on it, so whoever changes the mark must go back through Actualiser.
  estRemplacant_ = WinProfesseur::Unite().Valeur(professeur_, &TProfesseur::RemplacantPotentiel);
  PanelTitreRemplacement->SetCaption(
      TitreAvecRessource(WinProfesseur::LibelleProfesseur(professeur_, 7), 1, {}));
  ActualiserMatieres();
  ActualiserGrille();
  Disposer();
}

void TFicheRemplacement::CalculerSemaines() {
  // Depends on both the selected weeks and the chosen fortnights, so it has to be run again when
  // either changes: from Actualiser for the first, from the radios for the second.
  semaines_ = PR::CalculerSemaines(WinDomaine::SemainesSelectionnees, quinzaines_);
}

void TFicheRemplacement::ActualiserMatieres() {
  matieres_.clear();
  // A teacher who is not a substitute gets an empty list.
  if (estRemplacant_) {
    TListeNumeros rangs;
    Traces::InitialiserListe(rangs);
    WinAffRemplacement::ListerRangsMatieresDuRemplacant(professeur_, rangs);
    // The ranks are positions in the label index, counted from 1. They are turned into subject
    // numbers because the drawing, the hint and the deletion look subjects up by number; the order
    // of the ranks becomes the order of the rows.
    for (std::uint32_t i = 1; i <= rangs.Nombre; ++i)
      matieres_.push_back(Xi::NumeroAuRang(WinMatiere::Unite().Handle(), rangs.Valeur(i),
                                           WinMatiere::IndexLibelleCode));
    Traces::LibererListe(rangs);
  }
  ListeMatieres->InitialiserLignes(static_cast<int>(matieres_.size()), 2, 0);
  ListeMatieres->update();
}

void TFicheRemplacement::ActualiserGrille() {
  // Overwrites occupation_ with the stored state, including whatever a stroke had painted in it.
  PR::RemplirOccupation(professeur_, WinDomaine::SemainesSelectionnees, occupation_);
  WinGrill::DimensionnerGrille(*GrilleRemplacement, 0);
  GrilleRemplacement->SetVertCadreAdjust(WinGrill::TitresCentres() ? caCenter : caBarre);
  GrilleRemplacement->MettreEnPage();
  GrilleRemplacement->Rafraichir();
}

// ---- Subjects

void TFicheRemplacement::FinSelectionMatieres() {
  // For a teacher who is already a substitute only the list changes. Otherwise choosing subjects
  // makes him one: the mark is stored, then everything is loaded again, since estRemplacant_ also
  // decides whether the priorities are drawn in the grid.
  if (estRemplacant_) {
    ActualiserMatieres();
    return;
  }
  WinProfesseur::ModifierRemplacantPotentielProfesseur(professeur_, true);
  RafraichirAvecLaListe();
}

void TFicheRemplacement::RafraichirAvecLaListe() {
  // The teachers list beside shows the new substitute mark; the display is
  // then made again from what is stored (the list keeps its selection and
  // does not refresh the display itself).
  WinAffichage::ActualiserAffichage(1, 1, 1, 0);
  Actualiser(0);
}

void TFicheRemplacement::BtnToutesLesMatieresClick() {
  if (professeur_ == 0 || consultation_) return;
  WinAffRemplacement::AffecterToutesLesMatieres(professeur_);
  FinSelectionMatieres();
}

void TFicheRemplacement::BtnMatieresEnseigneesClick() {
  if (professeur_ == 0 || consultation_) return;
  WinAffRemplacement::AffecterMatieresEnseignees(professeur_);
  FinSelectionMatieres();
}

void TFicheRemplacement::BtnChoisirMatieresClick() {
  if (professeur_ == 0 || consultation_) return;
  // On false, the method stops before FinSelectionMatieres, which would otherwise mark the teacher
  // as a substitute.
  if (!WinAffRemplacement::ChoisirMatieres(professeur_)) return;
  FinSelectionMatieres();
}

void TFicheRemplacement::ListeMatieresSurSuppression() {
  if (professeur_ == 0 || consultation_) return;
  TListeNumeros choisies;
  Traces::InitialiserListe(choisies);
  for (int i = 1; i <= ListeMatieres->NombreLignesSelectionnees(); ++i) {
    const int ligne = ListeMatieres->LigneSelectionnee(i) - ListeMatieres->GetFixedRows();
    // Leaves out the title row and rows beyond the subjects. The numbers are gathered before
    // anything is removed, because the rows mean something only against the present matieres_.
    if (ligne >= 0 && ligne < static_cast<int>(matieres_.size()))
      Traces::InsererTrie(matieres_[static_cast<std::size_t>(ligne)], choisies);
  }
  WinAffRemplacement::RetirerMatieresDuRemplacant(professeur_, choisies);
  // Cleared before the list is filled again, as the same row numbers would then designate other
  // subjects.
  ListeMatieres->ViderSelection();
  Traces::LibererListe(choisies);
  ActualiserMatieres();
}

// ---- Brush and weeks

void TFicheRemplacement::BtnPriorite1Click() {
  // A click that leaves the button up is pushed back down, so that one brush stays chosen and the
  // button agrees with priorite_.
  if (!BtnPriorite1->EstEnfonce()) BtnPriorite1->SetEnfonce(true);
  priorite_ = PR::Priorite1;
}

void TFicheRemplacement::BtnPriorite2Click() {
  if (!BtnPriorite2->EstEnfonce()) BtnPriorite2->SetEnfonce(true);
  priorite_ = PR::Priorite2;
}

void TFicheRemplacement::RBQuinzaineMouseUp(int tag) {
  // Tag 6 divides by 2 and by 3 and sets both bits, tag 2 sets the first only, tag 3 the second
  // only. Nothing is stored: the choice applies to the strokes that follow.
  quinzaines_ = static_cast<std::uint8_t>((tag % 2 == 0 ? PR::Quinzaine1 : 0) |
                                          (tag % 3 == 0 ? PR::Quinzaine2 : 0));
  CalculerSemaines();
}

// ---- The stroke

void TFicheRemplacement::GrilleMouseDown(int colonne, int ligne) {
  const int ppj = PlacesParJour();
  if (consultation_ || professeur_ == 0 || colonne < 0 || ligne < 0 || ligne >= ppj) return;
  enDeplacement_ = true;
  // The state before the stroke, kept unchanged until the release: each move paints from it and
  // GrilleMouseUp hands it to the storing.
  occupationInitiale_ = occupation_;
  colonneAncre_ = colonne;
  ligneAncre_ = ligne;
  zone_ = {colonne, ligne, colonne, ligne};
  // Painting or erasing is decided once, from the cell pressed, and holds for the whole stroke
  // whatever the other cells contain. It must be worked out before the first painting changes
  // occupation_.
  modeEffacement_ = PR::ModeEffacement(occupation_, static_cast<std::size_t>(colonne * ppj + ligne),
                                       priorite_, semaines_, quinzaines_, estRemplacant_);
  // Paints the pressed cell at once, so a click without a move is a stroke of one cell. zone_ is
  // already set to that cell, which the union in GrilleMouseMove needs.
  GrilleMouseMove(colonne, ligne);
}

void TFicheRemplacement::GrilleMouseMove(int colonne, int ligne) {
  const int ppj = PlacesParJour();
  // Outside the rows or left of the columns, the last valid rectangle is kept, and that is the one
  // stored if the button is released there.
  if (!enDeplacement_ || colonne < 0 || ligne < 0 || ligne >= ppj) return;
  const TZoneTrace ancienne = zone_;
  // The rectangle spans the anchor and the current cell in any direction: from column 3, row 8 to
  // column 1, row 10 it is columns 1 to 3, rows 8 to 10.
  zone_ = {std::min(colonneAncre_, colonne), std::min(ligneAncre_, ligne),
           std::max(colonneAncre_, colonne), std::max(ligneAncre_, ligne)};
  PR::PeindreZone(occupationInitiale_, occupation_, zone_, ppj, priorite_, quinzaines_,
                  modeEffacement_);
  // The old rectangle is redrawn along with the new one, otherwise the cells it has just given up
  // would keep the stroke's look on screen.
  const TZoneTrace z = ancienne.Union(zone_);
  GrilleRemplacement->InvaliderZone({z.Left, z.Top, z.Right, z.Bottom});
}

void TFicheRemplacement::GrilleMouseUp() {
  if (!enDeplacement_) return;
  // Reset before the refresh, since the drawing masks courses and shows priorities differently
  // while a stroke is on.
  enDeplacement_ = false;
  PR::EnregistrerPlages(professeur_, zone_, PlacesParJour(), priorite_, modeEffacement_,
                        occupationInitiale_, semaines_, estRemplacant_);
  RafraichirAvecLaListe();
}

// ---- Drawing

void TFicheRemplacement::GrilleRemplacementDrawCell(TCustomGrille& grille, int c, int r,
                                                    const QRect& rect) {
  TCanevas& cv = grille.Canvas();
  const int ppj = PlacesParJour();
  const std::size_t p = static_cast<std::size_t>(c * ppj + r);
  cv.CouleurPinceau = clGray;
  cv.PinceauVide = false;
  // This grey stays where nothing else is painted: no teacher, a place beyond the occupation, or a
  // half-day that is not worked.
  cv.RemplirRect(rect);
  if (professeur_ == 0 || p >= occupation_.Places()) return;
  const TypeDomaineHebdomadaire& courantes = WinDomaine::SemainesSelectionnees;
  const int decalageColonne = Decalage(grille.ColWidth());
  const int decalageLigne = Decalage(grille.RowHeight());
  // QRect corners are inclusive, hence the + 1 for the right half: a cell from 0 to 45 splits into
  // 0 to 22 and 23 to 45, without gap or overlap.
  const int milieu = (rect.left() + rect.right()) / 2;
  const QRect moities[2] = {QRect(QPoint(rect.left(), rect.top()), QPoint(milieu, rect.bottom())),
                            QRect(QPoint(milieu + 1, rect.top()), rect.bottomRight())};
  std::uint32_t cellules[2];
  for (int m = 0; m < 2; ++m) {
    // Which fortnight a half shows depends on the selected weeks, so the half's index can't be
    // used directly to choose between A and B.
    const int q = PR::QuinzaineDeMoitie(courantes, m == 1);
    cellules[m] = q == 0 ? occupation_.A[p] : occupation_.B[p];
  }
  if (!WinGrill::DemiJourneeNonOuvree(static_cast<std::int64_t>(p), NetBase::BaseCourante)) {
    // During a stroke the priorities are drawn even for a teacher who is not yet a substitute, so
    // that he sees what is being painted.
    const bool priorites = estRemplacant_ || enDeplacement_;
    for (int m = 0; m < 2; ++m) {
      const TypeDomaineHebdomadaire& s = m == 0 ? semaines_.Quinzaine1 : semaines_.Quinzaine2;
      // Concerns only a stroke in progress, on a half that has weeks to paint and holds a course.
      const bool masque = enDeplacement_ && !s.Vide() && Cellule::Valeur(cellules[m]) != 0;
      const PR::TCouleursDemiCellule k = PR::CouleursDemiCellule(cellules[m], masque, priorites, clGray);
      cv.CouleurPinceau = static_cast<TColor>(k.Fond);
      cv.RemplirRect(moities[m]);
      if (!k.Plein)
        WinGrill::HachurerCelluleCinqCouleurs(cv, moities[m], 20, k.Souple, k.Voeu, k.Dure, k.P1,
                                              k.P2, 2 * c + m, r, 0, decalageColonne, decalageLigne);
    }
  }
  // The mid-day break's limits.
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const int e = infos.DemiPension.DebutDemiPension, f = infos.DemiPension.FinDemiPension;
  // The first limit is drawn along the top of its row, the second along the bottom of the row
  // before it: with limits 8 and 11, above row 8 and under row 10. Drawn after the backgrounds,
  // which would cover the lines.
  if (r == e || r + 1 == f) {
    cv.CouleurCrayon = WinGrill::CouleurDemiPension();
    cv.EpaisseurCrayon = 1;
    if (r == e) cv.Ligne({rect.left(), rect.top() + 1}, {rect.right(), rect.top() + 1});
    if (r + 1 == f) cv.Ligne({rect.left(), rect.bottom() - 2}, {rect.right(), rect.bottom() - 2});
  }
  // The courses.
  const std::uint32_t a = Cellule::Valeur(cellules[0]), b = Cellule::Valeur(cellules[1]);
  if (a == 0 && b == 0) return;
  const QPixmap& image = ImageCours();
  const auto centrer = [&](const QRect& zone) {
    cv.DessinerImage({zone.left() + (zone.width() - image.width()) / 2,
                      zone.top() + (zone.height() - image.height()) / 2},
                     image);
  };
  // The same course in both halves gets one picture centred on the whole cell; otherwise each half
  // that has a course gets its own. This stands outside the worked half-day test, so courses also
  // show on grey cells.
  if (a == b) {
    centrer(rect);
  } else {
    if (a != 0) centrer(moities[0]);
    if (b != 0) centrer(moities[1]);
  }
}

namespace FicAffRemplacement {

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Only the way to build the form is registered here; no widget is created until the factory is
  // called.
  WinArborescenceZEM::EnregistrerFiche(
      "ABS", "PROF", "PARAM", {"TFicheRemplacement", [] { return new TFicheRemplacement; }});
}

void Finaliser() {
  // The form is a widget, so this must run while the QApplication still exists. Deleting a null
  // Instance does nothing.
  delete Instance;
  Instance = nullptr;
  AffichageActif = false;
}

}  // namespace FicAffRemplacement
}  // namespace zem
