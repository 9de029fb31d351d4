#include "features/absences/ecrans/FicRubriActualisee.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "features/absences/WinAffAbsence.h"
#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {

namespace {

namespace CA = WinCoursActualise;
namespace E = EtatCoursActualise;
using Traduction::Traduire;

const Traduction::TTexte TextesRubriActualisee[] = {
    {"FicRubriActualiseCoursAnnule", "Cours annulé"},
    {"FicRubriActualisePermanence", "Permanence"},
    {"FicRubriActualiseCoursPrevu", "Cours prévu"},
    {"FicRubriActualiseCoursAyantLieu", "Cours ayant lieu"},
    {"FicRubriActualiseAucunCoursSelectionne", "Aucun cours sélectionné"},
    {"FicRubriCoursMinuscule", "cours"},
    {"FicRubriActualiseeSceanceMinuscule", "séance"},
    {"FicRubriMatieres", "Matière"},
    {"FicRubriProfesseurs", "Professeurs"},
    {"FicRubriGroupes", "Groupes"},
    {"FicRubriClasses", "Classes"},
    {"FicRubriParties", "Parties"},
    {"FicRubriSalles", "Salles"},
    {"FicRubriAucun", "Aucun"},
};

const char* const Categories[6] = {"FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes",
                                   "FicRubriClasses",  "FicRubriParties",     "FicRubriSalles"};

// The resource genre of a category (1 to 5); the subjects have none.
std::uint8_t GenreDeCategorie(int categorie) {
  static const std::uint8_t genres[6] = {255, 0, 1, 2, 3, 4};
  return genres[categorie];
}

std::string NomMatiere(std::uint32_t matiere) {
  TGardePosition garde(WinMatiere::Unite());
  return WinMatiere::Unite().AllerA(matiere) ? WinMatiere::Unite().Tampon()->Libelle.str() : "";
}

std::unique_ptr<TFicheCoursActualisee> FicheUnique;

}  // namespace

TFicheCoursActualisee::TFicheCoursActualisee(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FicheCoursActualisee"));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(8, 6, 8, 8);
  LabelTitre = new QLabel(this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  colonne->addWidget(LabelTitre);
  auto* cotes = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  auto* droite = new QVBoxLayout;
  LabelCoursNonAssure = new QLabel(this);
  LabelCoursNonAssure->setObjectName(QStringLiteral("LabelCoursNonAssure"));
  LabelInfosInitiales = new QLabel(this);
  LabelInfosInitiales->setObjectName(QStringLiteral("LabelInfosInitiales"));
  MultiListes = new QListWidget(this);
  MultiListes->setObjectName(QStringLiteral("MultiListes"));
  gauche->addWidget(LabelCoursNonAssure);
  gauche->addWidget(LabelInfosInitiales);
  gauche->addWidget(MultiListes, 1);
  LabelCoursActualise = new QLabel(this);
  LabelCoursActualise->setObjectName(QStringLiteral("LabelCoursActualise"));
  LabelInfosActualisees = new QLabel(this);
  LabelInfosActualisees->setObjectName(QStringLiteral("LabelInfosActualisees"));
  MultiListeActualisee = new QListWidget(this);
  MultiListeActualisee->setObjectName(QStringLiteral("MultiListeActualisee"));
  droite->addWidget(LabelCoursActualise);
  droite->addWidget(LabelInfosActualisees);
  droite->addWidget(MultiListeActualisee, 1);
  cotes->addLayout(gauche);
  cotes->addLayout(droite);
  colonne->addLayout(cotes, 1);
  // A row is taken out of its list with the mouse and dropped on the grid.
  for (QListWidget* l : {MultiListes, MultiListeActualisee}) l->viewport()->installEventFilter(this);
  resize(420, 320);
}

void TFicheCoursActualisee::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

std::string TFicheCoursActualisee::TexteInfos(std::int32_t debut, std::int32_t fin) const {
  std::string t = WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(fin - debut + 1, 0)) * 2,
                                         false);
  t += "  -  ";
  t += WinAffAbsence::TexteDatesAbsence(debut, fin);
  return t;
}

bool TFicheCoursActualisee::AfficherCours(std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines, int jourOuvre,
                                          std::int32_t creneau, std::int32_t& decalageDebut,
                                          std::int32_t& decalageFin) {
  hide();
  decalageDebut = decalageFin = 0;
  if (!CA::PreparerCours(cours, semaines, jourOuvre, creneau, etat_)) return false;
  decalageDebut = etat_.DebutActualise - etat_.DebutPrevu;
  decalageFin = etat_.FinActualise - etat_.FinPrevue;
  for (auto& r : ressources_) r.clear();
  {
    TGardePosition garde(WinCours::Unite());
    if (WinCours::AllerAuCours(cours)) ressources_[0].push_back(WinCours::Unite().Tampon()->Matiere);
  }
  WinRelationCoursRessource::ParcourirRessourcesDuCours(
      cours,
      [&](TInfosRessourceParcourue& infos) {
        const auto g = static_cast<int>(infos.Genre);
        if (g >= 0 && g < 5) {
          auto& v = ressources_[g + 1];
          if (std::find(v.begin(), v.end(), infos.Numero) == v.end()) v.push_back(infos.Numero);
        }
        return false;
      },
      nullptr, false, false, false, semaines);
  bool fils = false;
  {
    TGardePosition garde(WinCours::Unite());
    fils = WinCours::AllerAuCours(cours) &&
           WinCours::Unite().Tampon()->Parente == WinCours::CoursFils;
  }
  std::string titre = "1 ";
  titre += Traduire(fils ? "FicRubriActualiseeSceanceMinuscule" : "FicRubriCoursMinuscule");
  LabelTitre->setText(VersQString(titre));
  switch (etat_.EtatCours) {
    case E::Intact:
      LabelCoursNonAssure->hide();
      break;
    case E::SansDecision:
    case E::Annule:
      LabelCoursNonAssure->setText(VersQString(Traduire("FicRubriActualiseCoursAnnule")));
      LabelCoursNonAssure->setStyleSheet(QStringLiteral("color: white; background: #C00000;"));
      LabelCoursNonAssure->show();
      break;
    case E::Permanence:
      LabelCoursNonAssure->setText(VersQString(Traduire("FicRubriActualisePermanence")));
      LabelCoursNonAssure->setStyleSheet(QStringLiteral("color: white; background: #008000;"));
      LabelCoursNonAssure->show();
      break;
    default:
      LabelCoursNonAssure->setText(VersQString(Traduire("FicRubriActualiseCoursPrevu")));
      LabelCoursNonAssure->setStyleSheet(QStringLiteral("color: white; background: #C00000;"));
      LabelCoursNonAssure->show();
  }
  LabelInfosInitiales->setText(VersQString(TexteInfos(etat_.DebutPrevu, etat_.FinPrevue)));
  const bool tenu = etat_.EtatCours == E::Tenu;
  LabelCoursActualise->setVisible(tenu);
  LabelInfosActualisees->setVisible(tenu);
  MultiListeActualisee->setVisible(tenu);
  if (tenu) {
    LabelCoursActualise->setText(VersQString(Traduire("FicRubriActualiseCoursAyantLieu")));
    LabelCoursActualise->setStyleSheet(QStringLiteral("color: white; background: #0000C0;"));
    LabelInfosActualisees->setText(
        VersQString(TexteInfos(etat_.DebutActualise, etat_.FinActualise)));
  }
  RemplirListes();
  resize(tenu ? 560 : 300, height());
  show();
  raise();
  return true;
}

void TFicheCoursActualisee::RemplirListes() {
  RemplirListe(*MultiListes, false);
  if (etat_.EtatCours == E::Tenu) RemplirListe(*MultiListeActualisee, true);
}

void TFicheCoursActualisee::RemplirListe(QListWidget& liste, bool actualisee) {
  liste.clear();
  for (int k = 0; k < 6; ++k) {
    if (ressources_[k].empty()) continue;
    auto* titre = new QListWidgetItem(VersQString(Traduire(Categories[k])), &liste);
    QFont f = titre->font();
    f.setItalic(true);
    titre->setFont(f);
    titre->setFlags(Qt::ItemIsEnabled);
    for (std::uint32_t n : ressources_[k]) {
      std::uint8_t etat = 0;
      const std::uint32_t r =
          CA::RessourceActualisee(etat_, static_cast<std::uint8_t>(k), n, actualisee, etat);
      std::string texte = "   ";
      if (k == 0)
        texte += NomMatiere(r);
      else if (actualisee && etat == E::Permanence)
        texte += Traduire("FicRubriActualisePermanence");
      else if (r == 0)
        texte += Traduire("FicRubriAucun");
      else
        texte += WinAffRessource::NomRessource(GenreDeCategorie(k), r, 2, 1);
      auto* item = new QListWidgetItem(VersQString(texte), &liste);
      item->setData(Qt::UserRole, k);
      item->setData(Qt::UserRole + 1, r);
      const bool change = k == 0 ? r != n : etat != E::Intact;
      if (change) item->setForeground(actualisee ? QColor(0, 0, 192) : QColor(192, 0, 0));
    }
  }
}

bool TFicheCoursActualisee::DeposerLigne(QListWidgetItem* item, QPoint pointEcran) {
  if (!item) return false;
  const int k = item->data(Qt::UserRole).toInt();
  const auto r = item->data(Qt::UserRole + 1).toUInt();
  TFicheGrilleAbsenceClasse* f = FicGrilleAbsenceClasse::Instance;
  if (k <= 0 || r == 0 || !f || !FicGrilleAbsenceClasse::AffichageAbsenceClasseActif) return false;
  const QWidget* grille = f->Grille;
  if (!grille->isVisible() || !grille->rect().contains(grille->mapFromGlobal(pointEcran)))
    return false;
  hide();
  f->AfficherRessource(GenreDeCategorie(k), r);
  return true;
}

bool TFicheCoursActualisee::eventFilter(QObject* objet, QEvent* e) {
  QListWidget* liste = nullptr;
  for (QListWidget* l : {MultiListes, MultiListeActualisee})
    if (objet == l->viewport()) liste = l;
  if (!liste) return QWidget::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      ligneTenue_ = m->button() == Qt::LeftButton ? liste->itemAt(m->position().toPoint()) : nullptr;
      pointPression_ = m->globalPosition().toPoint();
      glisse_ = false;
      break;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (ligneTenue_ && !glisse_ &&
          (m->globalPosition().toPoint() - pointPression_).manhattanLength() >=
              QApplication::startDragDistance()) {
        glisse_ = true;
        liste->viewport()->setCursor(Qt::DragMoveCursor);
      }
      if (glisse_) return true;
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      QListWidgetItem* ligne = ligneTenue_;
      const bool glisse = glisse_;
      ligneTenue_ = nullptr;
      glisse_ = false;
      liste->viewport()->unsetCursor();
      if (glisse && m->button() == Qt::LeftButton) {
        DeposerLigne(ligne, m->globalPosition().toPoint());
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objet, e);
}

namespace FicRubriActualisee {

TFicheCoursActualisee& Fiche() {
  if (!FicheUnique) FicheUnique = std::make_unique<TFicheCoursActualisee>();
  return *FicheUnique;
}

bool FicheCreee() { return FicheUnique != nullptr; }

void Cacher() {
  if (FicheUnique) FicheUnique->hide();
}

void Initialiser() { Traduction::AjouterTextes(TextesRubriActualisee); }

void Finaliser() { FicheUnique.reset(); }

}  // namespace FicRubriActualisee
}  // namespace zem
