#include "ui/groups/FicAffOngletResponsableRencontre.h"

#include <QLabel>
#include <QVBoxLayout>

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

// (The availability's message is the meetings' own text.)
const Traduction::TTexte TextesOngletResponsable[] = {
    {"FicAffOngletResponsableDesideratasRencontreSansSelec1",
     "Un élève de la liste n'a aucun responsable."},
    {"FicAffOngletResponsableDesideratasRencontreSansSelec2",
     "Saisissez ses responsables depuis la fiche de l'élève."},
    {"FicAffOngletResponsableGrilleRencontreSansSelec3",
     "Sélectionnez un élève pour voir la grille des rencontres de ses responsables."},
};

QVBoxLayout* Disposition(QWidget* w) {
  if (auto* l = qobject_cast<QVBoxLayout*>(w->layout())) return l;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

}  // namespace

TFicheAffichageOngletResponsable::TFicheAffichageOngletResponsable(bool grille, QWidget* parent)
    : TFormAffichageZEM(parent), grille_(grille) {
  setObjectName(grille ? QStringLiteral("FicheAffichageOngletGrilleResponsable")
                       : QStringLiteral("FicheAffichageOngletDisponibiliteResponsable"));
  PanelAffichageOngletResponsable = new QWidget(this);
  PanelAffichageOngletResponsable->setObjectName(
      grille ? QStringLiteral("PanelAffichageGrilleOngletResponsable")
             : QStringLiteral("PanelAffichageDisponibiliteOngletResponsable"));
  QVBoxLayout* v = Disposition(PanelAffichageOngletResponsable);
  LabelSansSelection = new QLabel(PanelAffichageOngletResponsable);
  LabelSansSelection->setObjectName(QStringLiteral("LabelSansSelection"));
  LabelSansSelection->setAlignment(Qt::AlignCenter);
  LabelSansSelection->setWordWrap(true);
  LabelSansSelection->hide();
  v->addWidget(LabelSansSelection);
  PageControlResponsable = new TXebsSkinPageControl(PanelAffichageOngletResponsable);
  PageControlResponsable->setObjectName(grille ? QStringLiteral("PageControlGrilleResponsable")
                                               : QStringLiteral("PageControlDisponibiliteResponsable"));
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
  v->addWidget(PageControlResponsable, 1);
  PageControlResponsable->OnChange = [this](TXebsSkinPageControl&) { PageControlResponsableChange(); };
  DefinirPanneauPrincipal(PanelAffichageOngletResponsable);
  resize(700, 500);
}

TFicheAffichageOngletResponsable::~TFicheAffichageOngletResponsable() {
  if (heberge_) {
    heberge_->Detacher();
    delete heberge_;
  }
}

void TFicheAffichageOngletResponsable::Entrer() {
  (grille_ ? F::GrilleEntree : F::DisponibiliteEntree) = true;
  // A display entered again hosts a new display: the former one goes first.
  if (heberge_) {
    heberge_->Detacher();
    delete heberge_;
    heberge_ = nullptr;
  }
  const auto& creer = grille_ ? F::Services.CreerGrille : F::Services.CreerDisponibilite;
  if (creer) heberge_ = creer();
  if (heberge_) heberge_->Attacher(PageControlResponsable);
  Actualiser(0);
}

void TFicheAffichageOngletResponsable::Sortir() {
  if (heberge_) {
    heberge_->Detacher();
    delete heberge_;
    heberge_ = nullptr;
  }
  (grille_ ? F::GrilleEntree : F::DisponibiliteEntree) = false;
}

void TFicheAffichageOngletResponsable::Heberger(QWidget* hote) {
  if (!heberge_) return;
  QWidget* p = heberge_->PanneauPrincipal();
  if (!p) return;
  // Shown by its own attachment (its host may not be on screen yet).
  const bool visible = grille_ ? false : !p->isHidden();
  FicAffInfosEleveIdent::PreterPanneau(p, hote);
  if (grille_ || visible) p->show();
  heberge_->Actualiser(0);
}

void TFicheAffichageOngletResponsable::Actualiser(std::int32_t) {
  PanelAffichageOngletResponsable->setUpdatesEnabled(false);
  const std::uint8_t genre = WinResponsable::GenreResponsablesRencontre;
  if (genre > 2) {
    PageControlResponsable->hide();
    Heberger(PanelAffichageOngletResponsable);
  } else {
    PageControlResponsable->show();
    PageControlResponsable->SetTabIndex(genre - 1);
    std::uint32_t eleve = 0;
    {
      TGardePosition garde(WinEleve::Unite());
      if (WinAffEleve::AllerAuNiemeEleveSelectionne(1)) eleve = WinEleve::Unite().NumeroCourant();
    }
    for (int n = 1; n <= 2; ++n) {
      const std::uint32_t r = eleve == 0 ? 0
                              : n == 1   ? WinResponsable::NumeroResponsable1DeLEleve(eleve)
                                         : WinResponsable::NumeroResponsable2DeLEleve(eleve);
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
    LabelSansSelection->setText(VersQString(Traduire(
        grille_ ? "FicAffOngletResponsableGrilleRencontreSansSelec3"
                : "FicAffOngletResponsableDisponibiliteRencontreSansSelec3")));
  PanelAffichageOngletResponsable->setUpdatesEnabled(true);
}

void TFicheAffichageOngletResponsable::PageControlResponsableChange() {
  WinResponsable::GenreResponsablesRencontre =
      static_cast<std::uint8_t>(PageControlResponsable->TabIndex() + 1);
  Actualiser(0);
}

std::int32_t TFicheAffichageOngletResponsable::GetTailleNecessaire(
    const TypeTailleAffichage& taille) {
  return heberge_ ? heberge_->GetTailleNecessaire(taille) : 0;
}

namespace FicAffOngletResponsableRencontre {

void Initialiser() {
  Traduction::AjouterTextes(TextesOngletResponsable);
  Crochets::Declarer("FicAffOngletResponsableRencontre::Services", "zem_ui_groups_ecrans",
                     Services,
                     {
                         ZEM_CROCHET(TServices, CreerDisponibilite,
                                     "FicAffGrilleIndisponibiliteRencontre"),
                         ZEM_CROCHET(TServices, CreerGrille, "FicAffGrilleRencontre"),
                         ZEM_CROCHET(TServices, ExisteEleveSansResponsable,
                                     "FicAffGrilleIndisponibiliteRencontre"),
                     });
}

void Finaliser() {
  Services = {};
  DisponibiliteEntree = GrilleEntree = false;
}

}  // namespace FicAffOngletResponsableRencontre
}  // namespace zem
