#include "app/FicAffichageZEM.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicAffichageZEM[] = {
    {"FicAffichageZEMTitreUneRessource", "%s - %s"},
    {"FicAffichageZEMTitreRessources", "%d %s - %s"},
};

}  // namespace

TFormAffichageZEM::TFormAffichageZEM(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormAffichageZEM"));
}

TFormAffichageZEM::~TFormAffichageZEM() {
  if (TApplicationCorvane::Existe())
    if (auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()))
      if (TGroupesDeTravailZEM* g = a->GroupesDeTravail()) g->OublierFiche(this);
  // A control still lent to a host goes with the form.
  if (attache_ && panneau_ && panneau_->parentWidget() != this) delete panneau_;
}

QWidget* TFormAffichageZEM::PanneauPrincipal() const {
  if (panneau_) return panneau_;
  return findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void TFormAffichageZEM::DefinirEmplacement(const TypeTailleAffichage& taille,
                                           const TRectAffichage& rect) {
  taille_ = taille;
  QWidget* p = PanneauPrincipal();
  if (!p) return;
  const QSize avant = p->size();
  p->setGeometry(rect.Left, rect.Top, std::max(0, rect.Largeur()), std::max(0, rect.Hauteur()));
  // A form lays its content out when it is resized; lent to the host, its
  // control is resized in its stead: the form is told, as if it had been.
  if (attache_ && p->parentWidget() != this && p->size() != avant) {
    QResizeEvent e(p->size(), avant);
    QCoreApplication::sendEvent(this, &e);
  }
}

void TFormAffichageZEM::Attacher(QWidget* hote) {
  QWidget* p = PanneauPrincipal();
  if (!p) {
    Entrer();
    return;
  }
  panneau_ = p;
  p->hide();
  p->setParent(hote);
  attache_ = true;
  Entrer();
  if (EstVisible()) p->show();
}

void TFormAffichageZEM::Detacher() {
  QWidget* p = PanneauPrincipal();
  if (p && attache_) {
    p->hide();
    p->setParent(this);
  }
  attache_ = false;
  Sortir();
  if (p) p->show();
}

std::string TFormAffichageZEM::TitreAffichage() const { return DepuisQString(windowTitle()); }

std::string TFormAffichageZEM::TitreAvecRessource(const std::string& nom, std::int32_t nombre,
                                                  const std::string& motPluriel) const {
  const std::string titre = TitreAffichage();
  if (nom.empty()) return titre;
  // A display without a caption of its own shows the name alone, rather
  // than a name followed by a dangling separator ("3A3 -").
  if (titre.empty())
    return nombre > 1 ? std::to_string(nombre) + " " + motPluriel : nom;
  if (nombre > 1)
    return Traduction::TraduireFormat("FicAffichageZEMTitreRessources", nombre, motPluriel, titre);
  return Traduction::TraduireFormat("FicAffichageZEMTitreUneRessource", nom, titre);
}

namespace FicAffichageZEM {
void Initialiser() { Traduction::AjouterTextes(TextesFicAffichageZEM); }
}  // namespace FicAffichageZEM

}  // namespace zem
