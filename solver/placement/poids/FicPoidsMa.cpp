/*
 * Shows the teaching weights of classes and subjects, and lets the user change the limits and the
 * subjects' weights. The form keeps its figures and the chosen classes and subjects in donnees_;
 * user actions change that object first, then AfficherDonnees rebuilds both lists and their
 * selection from it. While it does so miseAJour_ is set, so that selecting rows by code does not
 * come back as a user action. Entrer creates the data if needed and Sortir drops it, which is why
 * nearly every method tests donnees_ first. Initialiser connects the weight computations of the
 * base to whichever form is current.
 */
#include "solver/placement/poids/FicPoidsMa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinInfoPoids.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "solver/placement/poids/FicPoidsMaChoix.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicPoidsMa {

// Each entry pairs a key with its French text, and Traduire finds the text by that key, so a key
// renamed here must be renamed where it is used. The two week limit texts end with a space because
// the number is appended straight after them.
const Traduction::TTexte Textes[] = {
    {"FicPoidsMaTitre", "Poids pédagogiques"},
    {"FicPoidsMaNom", "Nom"},
    {"FicPoidsMaPoidsClasse", "Poids"},
    {"FicPoidsMaHintPoidsCumul", "Poids pédagogique hebdomadaire de la classe"},
    {"FicPoidsMaHintCouleurMatiere", "Couleur de la matière"},
    {"FicPoidsMaCode", "Code"},
    {"FicPoidsMaLibelle", "Libellé"},
    {"FicPoidsMaPoids", "Poids"},
    {"FicPoidsMaHintPoidsMatiere", "Poids pédagogique de la matière : cliquez pour le modifier"},
    {"FicPoidsMaDuree", "Durée"},
    {"FicPoidsMaHintDureeMat", "Durée hebdomadaire de la matière dans la classe"},
    {"FicPoidsMaTotal", "Total"},
    {"FicPoidsMaHintPoidsMatiereClasse", "Poids hebdomadaire de la matière dans la classe"},
    {"FicPoidsMaClasses", "Classes"},
    {"FicPoidsMaLimitesTitre", "Limites du poids pédagogique"},
    {"FicPoidsMaMatieres", "Matières"},
    {"FicPoidsMaSelec", "Sélectionnez une ou plusieurs classes pour voir les poids de leurs matières."},
    {"FicPoidsMaAucune", "Aucune"},
    {"FicPoidsMaLimiteSemaineCourt", "Semaine : "},
    {"FicPoidsMaLimiteSemaine", "Limite de la semaine : "},
    {"FicPoidsMaLimiteMatinCourt", "Matin"},
    {"FicPoidsMaLimiteApMidiCourt", "Après-midi"},
    {"FicPoidsMaLimiteJourneeCourt", "Journée"},
    {"FicPoidsMaLimiteMatin", "Limite d'une matinée"},
    {"FicPoidsMaLimiteApMidi", "Limite d'un après-midi"},
    {"FicPoidsMaLimiteJournee", "Limite d'une journée"},
    {"WinConstClassesMin", "classes"},
    {"WinPoidsMaTraitementEnCours", "Calcul des poids pédagogiques en cours..."},
};

}  // namespace FicPoidsMa

using Traduction::Traduire;

namespace FicPoidsMaPrive {
namespace {

TXeSkinListe* NouvelleListe(QWidget* parent, const char* nom) {
  auto* l = new TXeSkinListe(parent);
  l->setObjectName(VersQString(nom));
  return l;
}

// Common set-up of both lists, called once their columns exist. The single row created here is the
// fixed header; data rows come later through InitialiserLignes.
void PreparerListe(TXeSkinListe* l) {
  l->SetXeSkinData(Habillage(1));
  TZemCustomList& interne = *l->ListeInterne();
  interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  l->SetScrollBars(TScrollStyle::ssVertical);
  l->SetDefaultRowHeight(18);
  l->SetRowCount(1);
  l->SetFixedRows(1);
  TZemOptions zem = l->GetZemOptions();
  zem.Inclure(AvecMultiSelec);
  l->SetZemOptions(zem);
  TListOptions options = l->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect})
    options.Inclure(o);
  l->SetOptions(options);
  l->ShowHint = true;
}

// A header drawn bold.
TProcDessinColonne Titre(const std::string& texte) {
  // The text is captured by value because the header is drawn long after the caller's string is
  // gone.
  return [texte](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
    TCanevas& c = l.Canvas();
    c.Police.setBold(true);
    c.EcrireTexteCellule(r, 3, 1, texte, DT_LEFT | DT_VCENTER);
  };
}

bool Consultation() { return WinFichier::ModeAccesBase == WinFichier::ModeConsultation; }

std::int32_t PlacesParHeure() {
  // At least 1, since the result serves as a divisor in TextePoidsClasse.
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParHeure, 1);
}

// The class's calendar holds the period shown.
bool ClasseDansPeriode(std::uint32_t classe) {
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  const std::uint32_t calendrier = WinClasse::Unite().Valeur(classe, &TClasse::Calendrier);
  // A zero period or a zero calendar sets no restriction. Both are tested first, so
  // PeriodeDansCalendrier is asked only with two real keys.
  return periode == 0 || calendrier == 0 || WinPeriode::PeriodeDansCalendrier(periode, calendrier);
}

}  // namespace
}  // namespace FicPoidsMaPrive

namespace PM = FicPoidsMaPrive;

TFichePoidsMatieres::TFichePoidsMatieres(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FichePoidsMatieres"));
  setWindowTitle(VersQString(Traduire("FicPoidsMaTitre")));
  RemplacerInstance(FicPoidsMa::FichePoidsMatieres);
  // The data object works on *base_, so base_ is created first and must outlive it. Sortir drops
  // donnees_ alone, and Entrer can build it again on the same base_.
  base_ = std::make_unique<TBasePoidsDeLaBase>();
  donnees_ = std::make_unique<TDonneesPoids>(*base_);
  // Creates the panel, lists, combos and labels that the calls after it use, so it has to come
  // before them.
  Construire();
  DefinirPanneauPrincipal(PanelPoidsMatieres);
  RemplirLimites();
  AfficherLimiteSemaine();
  // In consultation mode the limits can be read but not changed.
  const bool consultation = PM::Consultation();
  for (QComboBox* c : {ComboLimiteMatin, ComboLimiteApMidi, ComboLimiteJournee})
    c->setEnabled(!consultation);
}

TFichePoidsMatieres::~TFichePoidsMatieres() {
  // The chooser's callbacks hold a pointer to this form, so they are cut before anything else
  // goes.
  FermerChoix();
  // Another form may have taken the global place by now; its pointer and its active flag must then
  // be left alone.
  if (FicPoidsMa::FichePoidsMatieres == this) {
    FicPoidsMa::FichePoidsMatieres = nullptr;
    FicPoidsMa::AffichagePoidsActif = false;
  }
}

// Creates the widgets and their callbacks without placing them; positions come from Disposer.
// Columns are known by name, "1" to "6", and those names are what the width, sort, visibility and
// click code use, so they must stay in step.
void TFichePoidsMatieres::Construire() {
  PanelPoidsMatieres = new QWidget(this);
  PanelPoidsMatieres->setObjectName(QStringLiteral("PanelPoidsMatieres"));
  QWidget* p = PanelPoidsMatieres;

  TitrePoMaListeClasses = new TXeSkinPanelTitre(p);
  TitrePoMaListeClasses->setObjectName(QStringLiteral("TitrePoMaListeClasses"));
  TitrePoMaListeClasses->SetTypeTitre(TT_Principal);
  TitrePoMaListeClasses->SetCaption(Traduire("FicPoidsMaClasses"));
  TitrePoMaListeClasses->SetBoutonFermer(false);
  ListePoMaClasses = PM::NouvelleListe(p, "ListePoMaClasses");
  ListePoMaClasses->AjouterColonne(
      "1", 150, PM::Titre(Traduire("FicPoidsMaNom")), nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // Turns a grid row into a rank counted from 1. With one fixed row, row 0 (the header)
        // gives 0 and is refused, and row 1 gives the first class. The upper test covers a draw
        // that comes when the data holds fewer classes than the grid has rows.
        const int rang = ligne - l.FixedRows() + 1;
        if (!donnees_ || rang < 1 || static_cast<std::size_t>(rang) > donnees_->Classes().size())
          return;
        TCanevas& c = l.Canvas();
        if (!l.EstSelectionnee(rang) && !PM::Consultation())
          c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
        c.EcrireTexteCellule(r, 3, 1, donnees_->Classes()[static_cast<std::size_t>(rang - 1)].Nom,
                             DT_LEFT | DT_VCENTER);
      },
      nullptr, "");
  ListePoMaClasses->AjouterColonne(
      "2", 50, PM::Titre(Traduire("FicPoidsMaPoidsClasse")), nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int rang = ligne - l.FixedRows() + 1;
        if (!donnees_ || rang < 1 || static_cast<std::size_t>(rang) > donnees_->Classes().size())
          return;
        TCanevas& c = l.Canvas();
        const bool selectionnee = l.EstSelectionnee(rang);
        if (!selectionnee && !PM::Consultation()) c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
        // Red over a limit; white on a selected row.
        if (donnees_->Classes()[static_cast<std::size_t>(rang - 1)].HorsLimite)
          c.CouleurPolice = clRed;
        else if (selectionnee)
          c.CouleurPolice = clWhite;
        c.EcrireTexteCellule(r, 3, 1, TextePoidsClasse(rang), DT_RIGHT | DT_VCENTER);
      },
      nullptr, Traduire("FicPoidsMaHintPoidsCumul"));
  PM::PreparerListe(ListePoMaClasses);
  // AfficherDonnees selects rows by code; without the flag each of those would rebuild the choice
  // from a half-filled selection.
  ListePoMaClasses->SurSelection = [this](TZemCustomList&) {
    if (!miseAJour_) ListePoMaClassesSurSelection();
  };

  GroupBoxLimites = new QGroupBox(VersQString(Traduire("FicPoidsMaLimitesTitre")), p);
  GroupBoxLimites->setObjectName(QStringLiteral("GroupBoxLimites"));
  auto combo = [this](const char* nom, int tag) {
    auto* c = new QComboBox(GroupBoxLimites);
    c->setObjectName(VersQString(nom));
    c->setProperty("tag", tag);
    // Qt emits activated only when the user picks an item, so filling the combo by code does not
    // write the limits back. The tag tells which limit changed: 0 morning, 1 afternoon, 2 day.
    connect(c, &QComboBox::activated, this, [this, tag](int) { ComboLimiteChange(tag); });
    return c;
  };
  auto label = [this](const char* nom) {
    auto* l = new QLabel(GroupBoxLimites);
    l->setObjectName(VersQString(nom));
    return l;
  };
  ComboLimiteMatin = combo("ComboLimiteMatin", 0);
  ComboLimiteApMidi = combo("ComboLimiteApMidi", 1);
  ComboLimiteJournee = combo("ComboLimiteJournee", 2);
  LabelLimiteMatin = label("LabelLimiteMatin");
  LabelLimiteApMidi = label("LabelLimiteApMidi");
  LabelLimiteJournee = label("LabelLimiteJournee");
  LabelLimiteSemaine = label("LabelLimiteSemaine");
  QFont gras = LabelLimiteSemaine->font();
  gras.setBold(true);
  LabelLimiteSemaine->setFont(gras);

  PanelListePoidsMatieres = new QWidget(p);
  PanelListePoidsMatieres->setObjectName(QStringLiteral("PanelListePoidsMatieres"));
  TitreListePoidsMatieres = new TXeSkinPanelTitre(PanelListePoidsMatieres);
  TitreListePoidsMatieres->setObjectName(QStringLiteral("TitreListePoidsMatieres"));
  TitreListePoidsMatieres->SetTypeTitre(TT_Principal);
  TitreListePoidsMatieres->SetBoutonFermer(false);
  ListePoidsMatieres = PM::NouvelleListe(PanelListePoidsMatieres, "ListePoidsMatieres");
  ListePoidsMatieres->AjouterColonne(
      "1", 30, PM::Titre(""), nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // Same rank rule as in the class list, with one more test: the subject list is optional
        // and has no value at times.
        const int rang = ligne - l.FixedRows() + 1;
        if (!donnees_ || !donnees_->Matieres() || rang < 1 ||
            static_cast<std::size_t>(rang) > donnees_->Matieres()->size())
          return;
        const std::uint32_t m = (*donnees_->Matieres())[static_cast<std::size_t>(rang - 1)].Matiere;
        TCanevas& c = l.Canvas();
        c.CouleurPinceau = static_cast<TColor>(WinMatiere::Unite().Valeur(m, &TMatiere::CouleurMatiere));
        c.RemplirRect(r);
      },
      nullptr, Traduire("FicPoidsMaHintCouleurMatiere"));
  // Describes one text column; an empty Bulle means no hint and is never passed to Traduire.
  struct TColonne {
    const char* Nom;
    int Largeur;
    const char* Titre;
    const char* Bulle;
    std::uint32_t Alignement;
  };
  for (const TColonne& k : {TColonne{"2", 80, "FicPoidsMaCode", "", DT_LEFT},
                            TColonne{"3", 200, "FicPoidsMaLibelle", "", DT_LEFT},
                            TColonne{"4", 50, "FicPoidsMaPoids", "FicPoidsMaHintPoidsMatiere", DT_RIGHT},
                            TColonne{"5", 50, "FicPoidsMaDuree", "FicPoidsMaHintDureeMat", DT_RIGHT},
                            TColonne{"6", 50, "FicPoidsMaTotal", "FicPoidsMaHintPoidsMatiereClasse",
                                     DT_RIGHT}}) {
    // The column's name is one digit, so "4" becomes 4, the number TexteColonneMatiere expects.
    const int colonne = k.Nom[0] - '0';
    ListePoidsMatieres->AjouterColonne(
        k.Nom, k.Largeur, PM::Titre(Traduire(k.Titre)), nullptr,
        [this, colonne, k](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const int rang = ligne - l.FixedRows() + 1;
          if (!donnees_ || !donnees_->Matieres() || rang < 1 ||
              static_cast<std::size_t>(rang) > donnees_->Matieres()->size())
            return;
          TCanevas& c = l.Canvas();
          // The weight column, the one that opens the chooser, keeps the plain background even on
          // unselected rows.
          if (colonne != 4 && !l.EstSelectionnee(rang) && !PM::Consultation())
            c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          c.EcrireTexteCellule(r, 3, 1, TexteColonneMatiere(rang, colonne),
                               k.Alignement | DT_VCENTER);
        },
        nullptr, *k.Bulle ? Traduire(k.Bulle) : std::string());
  }
  PM::PreparerListe(ListePoidsMatieres);
  ListePoidsMatieres->SetNombreTris(1);
  // Sorted by label at first, in line with the mode 3 that the sort handler falls back on. The
  // handler is attached only afterwards, so this call cannot reach it while the form is still
  // being built.
  ListePoidsMatieres->SetColonneTri(1, "3");
  ListePoidsMatieres->SurTrierColonnes = [this](TXeSkinListe&, int) {
    ListePoidsMatieresSurTrierColonnes();
  };
  // A change of selection only records the chosen subjects; false keeps the chooser from opening.
  ListePoidsMatieres->SurSelection = [this](TZemCustomList&) {
    if (!miseAJour_) ListePoidsMatieresSurSelection(false);
  };
  // A click in the weight column opens the chooser.
  ListePoidsMatieres->OnMouseUp = [this](TZemCustomList& l, Qt::MouseButton, Qt::KeyboardModifiers,
                                         int x, int y) {
    // Both stay at -1 unless MouseToCell finds a cell, and the test below then refuses the click.
    // The column is found by its name, not its position, since columns can be hidden; MouseToCell
    // counts from 0 and NomColonneAffichee from 1, hence the + 1.
    int colonne = -1, ligne = -1;
    l.MouseToCell(x, y, colonne, ligne);
    if (colonne >= 0 && ligne >= l.FixedRows() &&
        ListePoidsMatieres->NomColonneAffichee(colonne + 1) == "4")
      ListePoidsMatieresSurSelection(true);
  };
  // The label column's hint is the subject's whole label.
  ListePoidsMatieres->SurAccederHint = [this](TXeSkinListe&, int colonne, int ligne) -> std::string {
    // Here the row is used directly as the rank from 1, without taking off the fixed rows as the
    // drawing code does; with a single header row the two agree.
    if (!donnees_ || !donnees_->Matieres() || ligne < 1 ||
        static_cast<std::size_t>(ligne) > donnees_->Matieres()->size())
      return {};
    if (ListePoidsMatieres->NumeroColonne("3") != colonne) return {};
    const std::uint32_t m = (*donnees_->Matieres())[static_cast<std::size_t>(ligne - 1)].Matiere;
    return WinMatiere::Unite().Valeur(m, &TMatiere::Libelle);
  };

  // Takes the same place as the subject list; AfficherDonnees shows one or the other.
  PanelSelecClasse = new QWidget(p);
  PanelSelecClasse->setObjectName(QStringLiteral("PanelSelecClasse"));
  LabelSelecClasse = new QLabel(VersQString(Traduire("FicPoidsMaSelec")), PanelSelecClasse);
  LabelSelecClasse->setObjectName(QStringLiteral("LabelSelecClasse"));
  LabelSelecClasse->setAlignment(Qt::AlignCenter);
  LabelSelecClasse->setWordWrap(true);
  AfficherTitreMatieres();
  PanelListePoidsMatieres->hide();
  // Kept last because resizing leads to Disposer, which places the widgets built above.
  resize(800, 500);
}

void TFichePoidsMatieres::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // When the form is attached, its panel's geometry is left as it is and only the contents are
  // laid out again.
  if (!EstAttache()) PanelPoidsMatieres->setGeometry(rect());
  Disposer();
}

void TFichePoidsMatieres::DefinirEmplacement(const TypeTailleAffichage& taille,
                                             const TRectAffichage& rect) {
  // Kept between 1 and 4; an index of 6 counts as 4, the one size with the long labels. The texts
  // that depend on it are therefore set again below, before the layout.
  TailleAffichage = std::clamp(taille.IndiceLargeur, 1, 4);
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  AfficherLibellesLimites();
  AfficherLimiteSemaine();
  Disposer();
}

// Lays everything out from the panel's current size, with minimum sizes that keep widths and
// heights positive in a small window. It can be called again at any time.
void TFichePoidsMatieres::Disposer() {
  const int largeur = PanelPoidsMatieres->width(), hauteur = PanelPoidsMatieres->height();
  const int gauche = 220;
  TitrePoMaListeClasses->setGeometry(0, 0, gauche - 6, 20);
  ListePoMaClasses->setGeometry(0, 22, gauche - 6, std::max(hauteur - 22, 40));
  // The name takes what the weight and the scroll bar leave.
  ListePoMaClasses->SetLargeurColonneParNom("1", std::max(gauche - 6 - 50 - 24, 40));
  const int droite = std::max(largeur - gauche, 200);
  GroupBoxLimites->setGeometry(gauche, 0, droite, 84);
  AfficherLibellesLimites();
  // Three equal columns for the limits. With a panel 800 wide, droite is 580 and colonne is (580 -
  // 20) / 3 = 186, so the pairs start at 10, 196 and 382 and each combo stops at 110 wide.
  const int colonne = std::max((droite - 20) / 3, 60);
  const std::array<std::pair<QLabel*, QComboBox*>, 3> limites = {
      std::pair{LabelLimiteMatin, ComboLimiteMatin}, std::pair{LabelLimiteApMidi, ComboLimiteApMidi},
      std::pair{LabelLimiteJournee, ComboLimiteJournee}};
  for (std::size_t i = 0; i < limites.size(); ++i) {
    const int x = 10 + static_cast<int>(i) * colonne;
    limites[i].first->setGeometry(x, 18, colonne - 10, 18);
    limites[i].second->setGeometry(x, 36, std::min(colonne - 10, 110), 22);
  }
  LabelLimiteSemaine->setGeometry(10, 60, droite - 20, 20);
  // One rectangle for the list panel and the message panel, as only one of them is visible at a
  // time.
  const QRect bas(gauche, 90, droite, std::max(hauteur - 90, 40));
  PanelListePoidsMatieres->setGeometry(bas);
  PanelSelecClasse->setGeometry(bas);
  LabelSelecClasse->setGeometry(10, 10, std::max(bas.width() - 20, 20), std::max(bas.height() - 20, 20));
  TitreListePoidsMatieres->setGeometry(0, 0, bas.width(), 20);
  ListePoidsMatieres->setGeometry(0, 22, bas.width(), std::max(bas.height() - 22, 40));
  // The label column takes the width left over: 580 gives 580 - 200 - 80 - 24 = 276, and it never
  // falls below 60.
  ListePoidsMatieres->SetLargeurColonneParNom("3", std::max(bas.width() - 200 - 80 - 24, 60));
}

void TFichePoidsMatieres::AfficherLibellesLimites() {
  const bool court = TailleAffichage < 4;
  LabelLimiteMatin->setText(
      VersQString(Traduire(court ? "FicPoidsMaLimiteMatinCourt" : "FicPoidsMaLimiteMatin")));
  LabelLimiteApMidi->setText(
      VersQString(Traduire(court ? "FicPoidsMaLimiteApMidiCourt" : "FicPoidsMaLimiteApMidi")));
  LabelLimiteJournee->setText(
      VersQString(Traduire(court ? "FicPoidsMaLimiteJourneeCourt" : "FicPoidsMaLimiteJournee")));
}

// Fills the combos so that an item's index is the limit itself: index 0 is none, index 5 is the
// limit 5. ComboLimiteChange relies on this when it reads the index back, so no item may be
// inserted or sorted.
void TFichePoidsMatieres::RemplirLimites() {
  const TLimitesPoidsPedagogiques l = PoidsDeLaBase::Limites();
  // The clamp bounds the number of items, and a negative maximum leaves only the "none" item.
  const std::int32_t n = std::clamp(l.PoidsMaxDemiJournee, 0, 1000);
  auto remplir = [](QComboBox* c, std::int32_t maximum, std::int32_t valeur) {
    QSignalBlocker bloque(c);
    c->clear();
    c->addItem(VersQString(Traduire("FicPoidsMaAucune")));
    for (std::int32_t i = 1; i <= maximum; ++i) c->addItem(QString::number(i));
    // A limit beyond the items offered shows none chosen.
    c->setCurrentIndex(valeur >= 0 && valeur <= maximum ? valeur : -1);
  };
  remplir(ComboLimiteMatin, n, l.LimiteMatin);
  remplir(ComboLimiteApMidi, n, l.LimiteApresMidi);
  // A day holds two half-days, so its range is double: with a maximum of 6 the list goes up to 12.
  remplir(ComboLimiteJournee, 2 * n, l.LimiteJournee);
}

void TFichePoidsMatieres::ComboLimiteChange(int tag) {
  // All the limits are read again, one is replaced and the whole is written back, so the others
  // keep their current values.
  TLimitesPoidsPedagogiques l = PoidsDeLaBase::Limites();
  QComboBox* c = tag == 0 ? ComboLimiteMatin : tag == 1 ? ComboLimiteApMidi : ComboLimiteJournee;
  // With no item chosen the index is -1, which is stored as 0, no limit.
  const std::int32_t valeur = std::max(c->currentIndex(), 0);
  (tag == 0 ? l.LimiteMatin : tag == 1 ? l.LimiteApresMidi : l.LimiteJournee) = valeur;
  PoidsDeLaBase::ModifierLimites(l);
  // Goes before the new computation, as it also puts the week's limit into donnees_.
  AfficherLimiteSemaine();
  ActualiserPoids(1);
}

// Does more than show the label: it copies the week's limit into the data. It must run again
// whenever donnees_ is recreated, as Entrer does before Actualiser. A limit of 0 is shown as none.
void TFichePoidsMatieres::AfficherLimiteSemaine() {
  const std::int32_t semaine = PoidsDeLaBase::LimiteSemaine();
  if (donnees_) donnees_->LimiteSemaine = semaine;
  const std::string titre =
      Traduire(TailleAffichage < 4 ? "FicPoidsMaLimiteSemaineCourt" : "FicPoidsMaLimiteSemaine");
  LabelLimiteSemaine->setText(
      VersQString(titre + (semaine != 0 ? std::to_string(semaine) : Traduire("FicPoidsMaAucune"))));
}

void TFichePoidsMatieres::Entrer() {
  FicPoidsMa::AffichagePoidsActif = true;
  WinAffichage::EtatAffichages.PoidsMatieres = true;
  // Sortir dropped the data; on the first entry the object made by the constructor is still there
  // and is kept.
  if (!donnees_) donnees_ = std::make_unique<TDonneesPoids>(*base_);
  RemplirLimites();
  AfficherLimiteSemaine();
  Actualiser(3);
}

void TFichePoidsMatieres::Sortir() {
  // The chooser applies weights to donnees_, so it is closed before the data goes.
  FermerChoix();
  donnees_.reset();
  FicPoidsMa::AffichagePoidsActif = false;
  WinAffichage::EtatAffichages.PoidsMatieres = false;
  WinAffichage::EtatAffichages.PoidsSelectionnes = false;
  WinAffichage::EtatAffichages.PoidsClassesNonSelectionnees = false;
}

// The mode received is ignored; a refresh asked from outside always uses mode 3.
void TFichePoidsMatieres::Actualiser(std::int32_t /*mode*/) { ActualiserPoids(3); }

void TFichePoidsMatieres::ActualiserPoids(int mode) {
  if (!donnees_) return;
  // A large base is worked out under the wait window.
  if (WinCours::Unite().Nombre() < 701)
    donnees_->ActualiserPoids(mode);
  else
    Patience::ExecuterEnPatientant(Traduire("WinPoidsMaTraitementEnCours"),
                                   [this, mode] { donnees_->ActualiserPoids(mode); });
  AfficherDonnees();
}

void TFichePoidsMatieres::AfficherDonnees() {
  if (!donnees_) return;
  // Held until the very end, so that none of the row changes below is taken for a user's choice.
  miseAJour_ = true;
  const auto& classes = donnees_->Classes();
  ListePoMaClasses->InitialiserLignes(static_cast<int>(classes.size()), 0, 0);
  // The selection is rebuilt from the classes' keys and not from the old rows, since a row may now
  // show another class. Rows count from 1, hence the + 1 on the index.
  ListePoMaClasses->ViderSelection();
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (std::find(donnees_->ClassesChoisies.begin(), donnees_->ClassesChoisies.end(),
                  classes[i].Classe) != donnees_->ClassesChoisies.end())
      ListePoMaClasses->SelectionnerLigne(static_cast<int>(i) + 1);
  ListePoMaClasses->Invalider();
  // No value means there is no subject list to show, and the message panel takes its place.
  const bool avecMatieres = donnees_->Matieres().has_value();
  PanelListePoidsMatieres->setVisible(avecMatieres);
  PanelSelecClasse->setVisible(!avecMatieres);
  if (avecMatieres) {
    const auto& matieres = *donnees_->Matieres();
    ListePoidsMatieres->InitialiserLignes(static_cast<int>(matieres.size()), 0, 0);
    ListePoidsMatieres->ViderSelection();
    // A chosen subject that has left the list is forgotten before rows are selected again;
    // otherwise a weight could be applied to a subject no longer on screen.
    std::erase_if(donnees_->MatieresChoisies, [&](std::uint32_t m) {
      return std::none_of(matieres.begin(), matieres.end(),
                          [m](const TPoidsMatiere& x) { return x.Matiere == m; });
    });
    for (std::size_t i = 0; i < matieres.size(); ++i)
      if (std::find(donnees_->MatieresChoisies.begin(), donnees_->MatieresChoisies.end(),
                    matieres[i].Matiere) != donnees_->MatieresChoisies.end())
        ListePoidsMatieres->SelectionnerLigne(static_cast<int>(i) + 1);
    // The duration and total columns speak of one class.
    const bool uneClasse = donnees_->ClassesChoisies.size() == 1;
    ListePoidsMatieres->AfficherColonneParNom("5", uneClasse);
    ListePoidsMatieres->AfficherColonneParNom("6", uneClasse);
    ListePoidsMatieres->Invalider();
  } else {
    // With no list nothing can stay chosen, and an open chooser would have nothing to act on.
    donnees_->MatieresChoisies.clear();
    FermerChoix();
  }
  // Read after the clean-up above, so that it reflects the choice that remains.
  WinAffichage::EtatAffichages.PoidsSelectionnes = !donnees_->MatieresChoisies.empty();
  // The menu's select-all serves while a class is left out.
  WinAffichage::EtatAffichages.PoidsClassesNonSelectionnees =
      donnees_->ClassesChoisies.size() < classes.size();
  AfficherTitreMatieres();
  Disposer();
  miseAJour_ = false;
}

// Names the single chosen class, or gives their number: three classes read "3 classes - Matières".
// With no class chosen, or no data, only the word for subjects is shown.
void TFichePoidsMatieres::AfficherTitreMatieres() {
  const std::string matieres = Traduire("FicPoidsMaMatieres");
  const std::size_t n = donnees_ ? donnees_->ClassesChoisies.size() : 0;
  std::string titre = matieres;
  if (n == 1)
    titre = WinClasse::Unite().Valeur(donnees_->ClassesChoisies.front(), &TClasse::Nom) + " - " +
            matieres;
  else if (n > 1)
    titre = Format("%d %s - %s", static_cast<std::int64_t>(n), Traduire("WinConstClassesMin"),
                   matieres);
  TitreListePoidsMatieres->SetCaption(titre);
}

void TFichePoidsMatieres::ListePoMaClassesSurSelection() {
  if (!donnees_) return;
  // A class whose calendar misses the period shown is not taken.
  std::vector<std::uint32_t> choisies;
  // Rows may be deselected in the loop, and that must not start this handler again.
  miseAJour_ = true;
  // Goes backwards because deselecting a row shortens the selection, and a forward walk would skip
  // the row that follows. With rows 2, 5 and 7 selected and 5 refused, it collects 7 then 2, and
  // the reversal below restores 2, 7.
  for (int i = ListePoMaClasses->NombreLignesSelectionnees(); i >= 1; --i) {
    const int rang = ListePoMaClasses->LigneSelectionnee(i);
    if (rang < 1 || static_cast<std::size_t>(rang) > donnees_->Classes().size()) continue;
    const std::uint32_t classe = donnees_->Classes()[static_cast<std::size_t>(rang - 1)].Classe;
    if (PM::ClasseDansPeriode(classe))
      choisies.push_back(classe);
    else
      ListePoMaClasses->ListeInterne()->DeselectionnerLigne(rang);
  }
  miseAJour_ = false;
  std::reverse(choisies.begin(), choisies.end());
  donnees_->ClassesChoisies = std::move(choisies);
  // The subject list depends on the chosen classes, so it is rebuilt, in the current sort order,
  // before the display reads it.
  donnees_->ConstruireListeMatieres(donnees_->ModeTri());
  AfficherDonnees();
}

void TFichePoidsMatieres::SelectionnerToutesClasses() {
  if (!donnees_) return;
  // Only the data is changed here; AfficherDonnees then selects the matching rows.
  donnees_->ClassesChoisies.clear();
  for (const TPoidsClasse& c : donnees_->Classes()) donnees_->ClassesChoisies.push_back(c.Classe);
  donnees_->ConstruireListeMatieres(donnees_->ModeTri());
  AfficherDonnees();
}

void TFichePoidsMatieres::ListePoidsMatieresSurSelection(bool colonnePoids) {
  if (!donnees_ || !donnees_->Matieres()) return;
  const auto& matieres = *donnees_->Matieres();
  // Rebuilt in full from the selected rows at each call, so a subject whose row is no longer
  // selected drops out.
  donnees_->MatieresChoisies.clear();
  for (int i = 1; i <= ListePoidsMatieres->NombreLignesSelectionnees(); ++i) {
    const int rang = ListePoidsMatieres->LigneSelectionnee(i);
    if (rang >= 1 && static_cast<std::size_t>(rang) <= matieres.size())
      donnees_->MatieresChoisies.push_back(matieres[static_cast<std::size_t>(rang - 1)].Matiere);
  }
  WinAffichage::EtatAffichages.PoidsSelectionnes = !donnees_->MatieresChoisies.empty();
  // True only for a click in the weight column: the choice is then recorded and the chooser
  // opened, or closed if nothing is selected.
  if (!colonnePoids) return;
  if (donnees_->MatieresChoisies.empty()) {
    FermerChoix();
    return;
  }
  AfficherChoix();
}

void TFichePoidsMatieres::AfficherChoix() {
  if (!donnees_ || donnees_->MatieresChoisies.empty() || PM::Consultation()) return;
  // One chooser at most: an open one is reused. Its closing callback resets the pointer, so the
  // next click creates a new one instead of using one already closed.
  if (choix_ == nullptr) {
    choix_ = new TFichePoidsMatiereChoix(this);
    choix_->Appliquer = [this](std::int32_t poids) { return AppliquerPoids(poids); };
    choix_->SurFermeture = [this] { choix_ = nullptr; };
  }
  choix_->show();
}

void TFichePoidsMatieres::ListePoidsMatieresSurTrierColonnes() {
  if (!donnees_) return;
  const std::string colonne = ListePoidsMatieres->GetColonneTri(1);
  // The sort column's one-digit name becomes the sort mode, so "5" gives 5. An empty or unexpected
  // name falls back on 3, the label.
  const int mode = colonne.size() == 1 && colonne[0] >= '1' && colonne[0] <= '6' ? colonne[0] - '0' : 3;
  donnees_->ConstruireListeMatieres(mode);
  AfficherDonnees();
}

bool TFichePoidsMatieres::AppliquerPoids(std::int32_t poids) {
  // Without data there is nothing to apply, and true is returned as when the data asks for the
  // chooser to close.
  if (!donnees_) return true;
  const bool fermer = donnees_->AppliquerPoids(poids);
  AfficherDonnees();
  return fermer;
}

void TFichePoidsMatieres::FermerChoix() {
  if (choix_ == nullptr) return;
  TFichePoidsMatiereChoix* c = choix_;
  // The pointer and the closing callback are cleared before the window is hidden, so hiding it
  // cannot call back into the form. Deletion is deferred because this can run inside the chooser's
  // own Appliquer callback, by way of AfficherDonnees.
  choix_ = nullptr;
  c->SurFermeture = nullptr;
  c->deleteLater();
  c->hide();
}

std::string TFichePoidsMatieres::TextePoidsClasse(int ligne) const {
  if (!donnees_ || ligne < 1 || static_cast<std::size_t>(ligne) > donnees_->Classes().size())
    return {};
  // The stored weight is counted in grid places and is brought back to hours. The division drops
  // the remainder: 27 with 4 places an hour shows 6.
  return std::to_string(donnees_->Classes()[static_cast<std::size_t>(ligne - 1)].Poids /
                        PM::PlacesParHeure());
}

std::string TFichePoidsMatieres::TexteColonneMatiere(int ligne, int colonne) const {
  if (!donnees_ || !donnees_->Matieres() || ligne < 1 ||
      static_cast<std::size_t>(ligne) > donnees_->Matieres()->size())
    return {};
  const TPoidsMatiere& m = (*donnees_->Matieres())[static_cast<std::size_t>(ligne - 1)];
  const bool uneClasse = donnees_->ClassesChoisies.size() == 1;
  switch (colonne) {
    case 2:
      return m.Code;
    case 3:
      return m.Libelle;
    case 4: {
      // Poids is a set of bits, one for each weight met. A single bit passes the test below (4 & 3
      // is 0), while two bits fail it (6 & 5 is 4) and show the mark.
      if (m.Poids == 0) return {};
      // Several weights show a mark.
      if ((m.Poids & (m.Poids - 1)) != 0) return "XXX";
      return std::to_string(WinPoidsMa::PoidsLePlusFort(m.Poids));
    }
    case 5: {
      if (!uneClasse) return {};
      // Turns minutes into half places, the unit passed to DureeEnTexte: 90 minutes with 2 places
      // an hour give 90 * 2 * 2 / 60 = 6. A negative result is raised to 0 before the unsigned
      // cast, which would otherwise make it huge.
      const std::int64_t demiPlaces = std::llround(static_cast<double>(m.Duree) * 2.0 *
                                                   PM::PlacesParHeure() / 60.0);
      return WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max<std::int64_t>(demiPlaces, 0)),
                                    false);
    }
    case 6: {
      if (!uneClasse) return {};
      if (m.Duree == 0) return "XXX";
      // If the subject has several weights the strongest one counts, and the 64-bit type keeps the
      // product below from overflowing.
      const std::int64_t w = std::max(WinPoidsMa::PoidsLePlusFort(m.Poids), 0);
      // Rounded up to a whole number: weight 3 for 50 minutes is (150 + 59) / 60 = 3, where the
      // exact value is 2.5.
      return std::to_string((w * m.Duree + 59) / 60);
    }
    default:
      return {};
  }
}

namespace FicPoidsMa {

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  namespace IP = WinInfoPoids;
  // The weights' computations of the base reach the display while it shows
  // its data.
  auto donnees = []() -> TDonneesPoids* {
    // The form is looked up at each call and never captured, so the services stay valid after it
    // is closed or replaced. With no form they do nothing, or return false.
    return FichePoidsMatieres ? FichePoidsMatieres->Donnees() : nullptr;
  };
  IP::Services.ViderClassesAActualiser = [donnees] {
    if (TDonneesPoids* d = donnees()) d->ViderClassesARecalculer();
  };
  IP::Services.AjouterClasseAActualiser = [donnees](std::uint32_t classe) {
    if (TDonneesPoids* d = donnees()) d->AjouterClasseARecalculer(classe);
  };
  IP::Services.ActualiserPoidsClasses = [](int mode) {
    if (FichePoidsMatieres) FichePoidsMatieres->ActualiserPoids(mode);
  };
  IP::Services.AjouterMinutesClasseMatiere = [donnees](std::uint32_t classe, std::uint32_t matiere,
                                                       std::int64_t minutes) {
    // The minutes arrive in 64 bits and are clamped to the 32-bit range, so an extreme value stops
    // at the bound instead of changing sign.
    if (TDonneesPoids* d = donnees())
      d->AjouterDuree(classe, matiere,
                      static_cast<std::int32_t>(std::clamp<std::int64_t>(
                          minutes, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max())));
  };
  IP::Services.EffacerMinutesClasse = [donnees](std::uint32_t classe) {
    if (TDonneesPoids* d = donnees()) d->OublierDureesClasse(classe);
  };
  IP::Services.ChargeClasse = [donnees](std::uint32_t classe, IP::TChargeHebdomadaire& charge) {
    // Returns false and leaves charge untouched when there is no form, no data or no entry for the
    // class.
    const TDonneesPoids* d = donnees();
    const TPoidsClasse* c = d ? d->Classe(classe) : nullptr;
    if (c == nullptr) return false;
    // A negative weight becomes 0 before the cast to an unsigned type.
    charge.Charge = static_cast<std::uint64_t>(std::max(c->Poids, 0));
    charge.Surcharge = c->HorsLimite;
    return true;
  };
  // Only a factory is registered; the form itself is created when that function is called.
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "MAT", "POIDS", {"TFichePoidsMatieres", [] { return new TFichePoidsMatieres; }});
}

void Finaliser() {
  // The destructor clears the global itself when it still points to this form, and deleting a null
  // pointer does nothing, so this also works when no form was ever opened. The services stay
  // installed but then find no form.
  delete FichePoidsMatieres;
  FichePoidsMatieres = nullptr;
  AffichagePoidsActif = false;
}

}  // namespace FicPoidsMa
}  // namespace zem
