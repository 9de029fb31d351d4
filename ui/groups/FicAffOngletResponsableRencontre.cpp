/*
 * Hosts one of four meetings displays inside a pair of guardian tabs, or over the whole panel when
 * both guardians are addressed. Entrer creates the hosted display through a function of Services,
 * Actualiser moves its panel to the place that WinResponsable::GenreResponsablesRencontre calls
 * for, and Sortir destroys it. That variable is shared by the four kinds of form, so a tab clicked
 * in one is the tab the others show at their next refresh. What differs between the kinds is kept
 * in the table behind Description.
 */
#include "ui/groups/FicAffOngletResponsableRencontre.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cstddef>
#include <functional>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinEleve.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace F = FicAffOngletResponsableRencontre;

// (The availability's and the meetings list's messages are the meetings' own
// texts.)
const Traduction::TTexte TextesOngletResponsable[] = {
    {"FicAffOngletResponsableDesideratasRencontreSansSelec1",
     "Un élève de la liste n'a aucun responsable."},
    {"FicAffOngletResponsableDesideratasRencontreSansSelec2",
     "Saisissez ses responsables depuis la fiche de l'élève."},
    {"FicAffOngletResponsableGrilleRencontreSansSelec3",
     "Sélectionnez un élève pour voir la grille des rencontres de ses responsables."},
    {"FicAffOngletResponsableDesideratasRencontreSansSelec3",
     "Sélectionnez les élèves dont vous voulez saisir les souhaits des parents."},
};

// What tells the four tab forms apart: the hosted display, how they are
// named, the message without a selection and the flag of their being entered.
struct TDescriptionOnglet {
  const char* Classe;
  const char* Nom;  // in the names of the form and its controls
  const char* CleSansSelection;
  bool* Entree;
  // A pointer to a member of TServices, not to a function: it names the slot, whose content is
  // read when the display is entered. A slot filled after this table is built is therefore still
  // found.
  std::function<TFormAffichageZEM*()> F::TServices::*Creer;
};

// The entries stand in the order of TGenreOngletResponsable, whose value is the index. A kind
// added or moved in the enumeration needs the same change here.
const TDescriptionOnglet& Description(TGenreOngletResponsable genre) {
  static const TDescriptionOnglet descriptions[] = {
      {"TFicheAffichageOngletDisponibiliteResponsable", "Disponibilite",
       "FicAffOngletResponsableDisponibiliteRencontreSansSelec3", &F::DisponibiliteEntree,
       &F::TServices::CreerDisponibilite},
      {"TFicheAffichageOngletGrilleResponsable", "Grille",
       "FicAffOngletResponsableGrilleRencontreSansSelec3", &F::GrilleEntree,
       &F::TServices::CreerGrille},
      {"TFicheAffichageOngletDesideratasResponsable", "Desideratas",
       "FicAffOngletResponsableDesideratasRencontreSansSelec3", &F::DesideratasEntree,
       &F::TServices::CreerDesideratas},
      {"TFicheAffichageOngletListeRencontreResponsable", "ListeRencontre",
       "FicAffOngletResponsableListeRencontreSansSelec3", &F::ListeRencontreEntree,
       &F::TServices::CreerListeRencontre},
  };
  return descriptions[static_cast<std::size_t>(genre)];
}

// With "PageControl", the kind Grille and "Responsable", the result is
// "PageControlGrilleResponsable".
QString NomControle(const char* debut, TGenreOngletResponsable genre, const char* fin) {
  return QLatin1String(debut) + QLatin1String(Description(genre).Nom) + QLatin1String(fin);
}

// Reuses the widget's vertical layout if it has one, since Qt does not let a second layout be set
// on a widget that already has one.
QVBoxLayout* Disposition(QWidget* w) {
  if (auto* l = qobject_cast<QVBoxLayout*>(w->layout())) return l;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

}  // namespace

TFicheAffichageOngletResponsable::TFicheAffichageOngletResponsable(TGenreOngletResponsable genre,
                                                                   QWidget* parent)
    : TFormAffichageZEM(parent), genre_(genre) {
  setObjectName(NomControle("FicheAffichageOnglet", genre, "Responsable"));
  PanelAffichageOngletResponsable = new QWidget(this);
  PanelAffichageOngletResponsable->setObjectName(
      NomControle("PanelAffichage", genre, "OngletResponsable"));
  QVBoxLayout* v = Disposition(PanelAffichageOngletResponsable);
  LabelSansSelection = new QLabel(PanelAffichageOngletResponsable);
  LabelSansSelection->setObjectName(QStringLiteral("LabelSansSelection"));
  LabelSansSelection->setAlignment(Qt::AlignCenter);
  LabelSansSelection->setWordWrap(true);
  LabelSansSelection->hide();
  v->addWidget(LabelSansSelection);
  PageControlResponsable = new TXebsSkinPageControl(PanelAffichageOngletResponsable);
  PageControlResponsable->setObjectName(NomControle("PageControl", genre, "Responsable"));
  auto* t1 = new TXebsSkinTabSheet(PageControlResponsable, std::string());
  t1->setObjectName(QStringLiteral("TabResponsable1"));
  auto* t2 = new TXebsSkinTabSheet(PageControlResponsable, std::string());
  t2->setObjectName(QStringLiteral("TabResponsable2"));
  PanelResponsable1 = new QWidget(t1);
  PanelResponsable1->setObjectName(QStringLiteral("PanelResponsable1"));
  Disposition(t1)->addWidget(PanelResponsable1);
  PanelResponsable2 = new QWidget(t2);
  PanelResponsable2->setObjectName(QStringLiteral("PanelResponsable2"));
  Disposition(t2)->addWidget(PanelResponsable2);
  // The stretch of 1 gives the tabs the height that the message label does not take.
  v->addWidget(PageControlResponsable, 1);
  PageControlResponsable->OnChange = [this](TXebsSkinPageControl&) { PageControlResponsableChange(); };
  DefinirPanneauPrincipal(PanelAffichageOngletResponsable);
  resize(700, 500);
}

// A form destroyed without Sortir still gives up its display here, while its own child widgets
// exist; Qt deletes those later, in the base destructor.
TFicheAffichageOngletResponsable::~TFicheAffichageOngletResponsable() { Liberer(); }

const char* TFicheAffichageOngletResponsable::ClasseFiche() const {
  return Description(genre_).Classe;
}

// Detacher must come before the delete. The pointer is then cleared, so Sortir followed by the
// destructor releases the display once.
void TFicheAffichageOngletResponsable::Liberer() {
  if (!heberge_) return;
  heberge_->Detacher();
  delete heberge_;
  heberge_ = nullptr;
}

void TFicheAffichageOngletResponsable::Entrer() {
  const TDescriptionOnglet& d = Description(genre_);
  *d.Entree = true;
  // A display entered again hosts a new display: the former one goes first.
  Liberer();
  // An empty slot leaves heberge_ null. The tabs and their captions still work then; Heberger
  // returns at once and the needed size is 0.
  const auto& creer = F::Services.*d.Creer;
  if (creer) heberge_ = creer();
  if (heberge_) heberge_->Attacher(PageControlResponsable);
  Actualiser(0);
}

void TFicheAffichageOngletResponsable::Sortir() {
  // The display is released while the flag is still true; in Entrer, likewise, the flag is raised
  // before the display is made. Code that runs during either step sees the form as entered.
  Liberer();
  *Description(genre_).Entree = false;
}

void TFicheAffichageOngletResponsable::Heberger(QWidget* hote) {
  if (!heberge_) return;
  QWidget* p = heberge_->PanneauPrincipal();
  if (!p) return;
  // The availability shows its panel by its own attachment (its host may not
  // be on screen yet) and keeps it hidden when it has nothing to show; the
  // others are always shown.
  const bool visible = genre_ != TGenreOngletResponsable::Disponibilite || !p->isHidden();
  FicAffInfosEleveIdent::PreterPanneau(p, hote);
  if (visible) p->show();
  heberge_->Actualiser(0);
}

void TFicheAffichageOngletResponsable::Actualiser(std::int32_t) {
  // Hidden while it is rebuilt, rather than its updates held: a hosted list
  // that holds its own updates while it rebuilds its columns, under a parent
  // that holds them, would keep them held and never paint again.
  // The control that had the focus (a row of a hosted list, for its Delete
  // key) gets it back.
  const bool montre = !PanelAffichageOngletResponsable->isHidden();
  QWidget* f = QApplication::focusWidget();
  // A guarded pointer, because the refresh of the hosted display may delete the control that had
  // the focus; the pointer is then null and the focus is left alone.
  const QPointer<QWidget> focus =
      f && PanelAffichageOngletResponsable->isAncestorOf(f) ? f : nullptr;
  PanelAffichageOngletResponsable->hide();
  // The value 1 addresses the first guardian, 2 the second, and anything above 2 both together,
  // without tabs.
  const std::uint8_t genre = WinResponsable::GenreResponsablesRencontre;
  if (genre > 2) {
    PageControlResponsable->hide();
    Heberger(PanelAffichageOngletResponsable);
  } else {
    PageControlResponsable->show();
    // Guardian 1 is on tab 0 and guardian 2 on tab 1.
    PageControlResponsable->SetTabIndex(genre - 1);
    std::uint32_t eleve = 0;
    {
      // Finding the first selected student moves the current record of the student table; the
      // guard is confined to this block, and the number is copied out before it ends.
      TGardePosition garde(WinEleve::Unite());
      if (WinAffEleve::AllerAuNiemeEleveSelectionne(1)) eleve = WinEleve::Unite().NumeroCourant();
    }
    for (int n = 1; n <= 2; ++n) {
      const std::uint32_t r = eleve == 0 ? 0
                              : n == 1   ? WinResponsable::NumeroResponsable1DeLEleve(eleve)
                                         : WinResponsable::NumeroResponsable2DeLEleve(eleve);
      // Both captions are written at each refresh, so a tab left without a guardian, or without a
      // student, loses the name it had before.
      PageControlResponsable->Page(n - 1)->SetCaption(
          r != 0 ? WinResponsable::NomCompletResponsable(r) : std::string());
    }
    Heberger(genre == 1 ? PanelResponsable1 : PanelResponsable2);
  }
  if (F::Services.ExisteEleveSansResponsable && F::Services.ExisteEleveSansResponsable())
    LabelSansSelection->setText(
        VersQString(Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\n" +
                    Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec2")));
  else
    LabelSansSelection->setText(VersQString(Traduire(Description(genre_).CleSansSelection)));
  // isHidden tells an explicit hide, not whether the widget is on screen. A panel whose host is
  // not displayed yet is thus shown again, while one hidden on purpose stays hidden.
  if (montre) PanelAffichageOngletResponsable->show();
  if (focus && focus->isVisible()) focus->setFocus();
}

// The tab index counts from 0 and the guardian from 1. The new value must be stored before the
// refresh, which reads it to choose the panel.
void TFicheAffichageOngletResponsable::PageControlResponsableChange() {
  WinResponsable::GenreResponsablesRencontre =
      static_cast<std::uint8_t>(PageControlResponsable->TabIndex() + 1);
  Actualiser(0);
}

// The tabs ask for no room of their own: the hosted display's answer is passed on unchanged.
std::int32_t TFicheAffichageOngletResponsable::GetTailleNecessaire(
    const TypeTailleAffichage& taille) {
  return heberge_ ? heberge_->GetTailleNecessaire(taille) : 0;
}

namespace FicAffOngletResponsableRencontre {

// Declares the slots of Services under their names, each beside the name of a meetings unit. The
// code above tests a slot before calling it, so an empty one is allowed.
void Initialiser() {
  Traduction::AjouterTextes(TextesOngletResponsable);
  Crochets::Declarer(
      "FicAffOngletResponsableRencontre::Services", "zem_ui_groups_ecrans", Services,
      {
          ZEM_CROCHET(TServices, CreerDisponibilite, "FicAffGrilleIndisponibiliteRencontre"),
          ZEM_CROCHET(TServices, CreerGrille, "FicAffGrilleRencontre"),
          ZEM_CROCHET(TServices, CreerDesideratas, "FicAffDesideratasRencontre"),
          ZEM_CROCHET(TServices, CreerListeRencontre, "FicAffListeRencontre"),
          ZEM_CROCHET(TServices, ExisteEleveSansResponsable,
                      "FicAffGrilleIndisponibiliteRencontre"),
      });
}

// Resetting the structure empties its functions, so that none can be called after the end; the
// flags go back to false for forms that were not left through Sortir.
void Finaliser() {
  Services = {};
  DisponibiliteEntree = GrilleEntree = DesideratasEntree = ListeRencontreEntree = false;
}

}  // namespace FicAffOngletResponsableRencontre
}  // namespace zem
