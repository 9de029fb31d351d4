#include "app/FicAffGrilleZoom.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "app/WinAffichage.h"
#include "app/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclDialogue.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/WinMulti.h"

namespace zem {

namespace {

namespace Z = AffichageGrilleZoom;

const Traduction::TTexte Textes[] = {
    {"FicGZoom1Zem", "1 grille"},
    {"FicGZoom2Zem", " grilles"},
    {"FicGZoomGrilleVide", "Grille vide"},
    {"FicGZoomAffichageNEstAccessibleQuen", "Cet affichage n'est accessible qu'en"},
    {"FicGZoomEcran1024768", "1024 x 768 ou plus."},
};

constexpr int HauteurBoutons = 25;
constexpr TColor CouleurTitre = clBtnShadow;
constexpr TColor CouleurTitreSelectionne = clWhite;

// The name of a resource of a display kind (empty when it is none).
std::string NomRessource(std::uint8_t affichage, std::uint32_t ressource) {
  if (ressource == 0) return {};
  switch (affichage) {
    case WinMulti::AffichageProfesseur:
      return WinProfesseur::NomProfesseur(ressource);
    case WinMulti::AffichageGroupe:
      return WinGroupe::NomGroupe(ressource);
    case WinMulti::AffichageClasse:
      return WinClasse::NomClasse(ressource);
    case WinMulti::AffichagePartie:
      return WinPartieDeClasse::NomPartieDeClasse(ressource);
    case WinMulti::AffichageSalle:
      return WinSalle::NomSalle(ressource);
    default:
      return {};
  }
}

QString Couleur(TColor c) { return VersQColor(c).name(); }

}  // namespace

// ---------------------------------------------------------------------------

TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(QWidget* parent, int numero)
    : QWidget(parent), Numero(numero) {
  setObjectName(QStringLiteral("GrilleZoomAvecLabel%1").arg(numero));
  titre_ = new QLabel(this);
  titre_->setAlignment(Qt::AlignCenter);
  titre_->setAutoFillBackground(true);
  grille_ = new TGrilleZoom(this);
  WinGrill::AjouterGrilleOuverte(grille_);
  DefinirSelection(false);
}

TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel() { WinGrill::RetirerGrilleOuverte(grille_); }

void TGrilleZoomAvecLabel::DefinirSelection(bool valeur) {
  selectionnee_ = valeur;
  titre_->setStyleSheet(QStringLiteral("background: %1; color: black; font-weight: bold;")
                            .arg(Couleur(valeur ? CouleurTitreSelectionne : CouleurTitre)));
}

void TGrilleZoomAvecLabel::DefinirGenre(std::uint8_t genre) {
  grille_->DefinirGenre(genre);
  ActualiserTitre();
}

void TGrilleZoomAvecLabel::ChangerObjet(std::uint32_t ressource) {
  grille_->DefinirRessource(ressource);
  ActualiserTitre();
}

std::string TGrilleZoomAvecLabel::Titre() const { return DepuisQString(titre_->text()); }

void TGrilleZoomAvecLabel::ActualiserTitre() {
  const std::string nom = NomRessource(grille_->Genre(), grille_->RessourceAffichee());
  titre_->setText(VersQString(nom.empty() ? Traduction::Traduire("FicGZoomGrilleVide") : nom));
}

void TGrilleZoomAvecLabel::resizeEvent(QResizeEvent*) {
  titre_->setGeometry(0, 0, width(), HauteurTitre);
  grille_->setGeometry(0, HauteurTitre, width(), std::max(height() - HauteurTitre, 0));
}

void TGrilleZoomAvecLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && OnClick) OnClick(*this);
}

// ---------------------------------------------------------------------------

TFicheAffGrilleZoom::TFicheAffGrilleZoom(QWidget* parent) : TFormAffichageZEM(parent) {
  RemplacerInstance(FicAffGrilleZoom::FicheAffGrilleZoom);
  PanelGrilleZoom = new QWidget(this);
  PanelGrilleZoom->setObjectName(QStringLiteral("PanelGrilleZoom"));
  DefinirPanneauPrincipal(PanelGrilleZoom);
  ChoixZoom = new QComboBox(PanelGrilleZoom);
  ChoixZoom->addItem(VersQString(Traduction::Traduire("FicGZoom1Zem")));
  for (int n = 2; n <= Z::NombreGrilles; ++n)
    ChoixZoom->addItem(QString::number(n) + VersQString(Traduction::Traduire("FicGZoom2Zem")));
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  connect(ChoixZoom, &QComboBox::activated, this, [this](int i) {
    const QScreen* ecran = window()->screen();
    ChoixZoomChange(i, ecran ? ecran->size().width() : 0);
  });
  PanelGrilleZoom->installEventFilter(this);
  resize(800, 600);
}

TFicheAffGrilleZoom::~TFicheAffGrilleZoom() {
  Sortir();
  if (FicAffGrilleZoom::FicheAffGrilleZoom == this) FicAffGrilleZoom::FicheAffGrilleZoom = nullptr;
}

void TFicheAffGrilleZoom::Entrer() {
  WinGrill::Affichages.GrilleZoomActive = true;
  for (int i = 0; i < Z::NombreGrilles; ++i) {
    if (Grilles[static_cast<std::size_t>(i)]) continue;
    auto* g = new TGrilleZoomAvecLabel(PanelGrilleZoom, i + 1);
    g->Grille()->Selection = Selection;
    g->Grille()->DefinirSemaines(WinDomaine::SemainesSelectionnees);
    g->OnClick = [this](TGrilleZoomAvecLabel& s) { SelectionnerGrilleCourante(s); };
    g->DefinirGenre(Z::Sauvees.Genres[static_cast<std::size_t>(i)]);
    g->ChangerObjet(Z::Sauvees.Ressources[static_cast<std::size_t>(i)]);
    Grilles[static_cast<std::size_t>(i)] = g;
  }
  Actualiser(0);
}

void TFicheAffGrilleZoom::Sortir() {
  differee_ = false;
  for (int i = 0; i < Z::NombreGrilles; ++i) {
    TGrilleZoomAvecLabel*& g = Grilles[static_cast<std::size_t>(i)];
    if (!g) continue;
    Z::Sauvees.Genres[static_cast<std::size_t>(i)] = g->Grille()->Genre();
    Z::Sauvees.Ressources[static_cast<std::size_t>(i)] = g->Grille()->RessourceAffichee();
    delete g;
    g = nullptr;
  }
  WinGrill::Affichages.GrilleZoomActive = false;
}

void TFicheAffGrilleZoom::Actualiser(std::int32_t mode) {
  if (!Grilles[0]) return;
  // Under a block's own handler the rows are not built again now.
  if (WinGrill::SourisSurBloc > 0) {
    if (differee_) return;
    differee_ = true;
    QTimer::singleShot(0, this, [this, mode] {
      if (!differee_) return;
      differee_ = false;
      Actualiser(mode);
    });
    return;
  }
  differee_ = false;
  // The first grid follows the main window's current resource.
  TGrilleZoomAvecLabel& premiere = *Grilles[0];
  if (WinAffichage::NumeroRessourceCourante != 0) {
    premiere.DefinirGenre(WinMulti::AffichageDuGenre(
        static_cast<std::uint8_t>(WinAffichage::GenreRessourceCourante)));
    premiere.ChangerObjet(WinAffichage::NumeroRessourceCourante);
  }
  for (TGrilleZoomAvecLabel* g : Grilles) {
    g->Grille()->DefinirSemaines(WinDomaine::SemainesSelectionnees);
    g->Grille()->ActualiserLignes();
  }
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  Disposer();
}

void TFicheAffGrilleZoom::Disposer() {
  const int w = PanelGrilleZoom->width(), h = PanelGrilleZoom->height();
  ChoixZoom->adjustSize();
  ChoixZoom->move(w - ChoixZoom->width() - 10, h - HauteurBoutons / 2 - ChoixZoom->height() / 2);
  if (!Grilles[0]) return;
  const Z::TDisposition d = Z::Disposer(w, h, HauteurBoutons, Z::IndiceZoom, GrilleCourante);
  GrilleCourante = d.GrilleCourante;
  std::array<int, Z::NombreGrilles> hauteurs{};
  for (std::size_t i = 0; i < hauteurs.size(); ++i)
    hauteurs[i] = Grilles[i]->Grille()->MinRowHeight();
  const int places = WinPreference::DimensionsGrille(NetBase::BaseCourante, 0).PlacesParHeure;
  const bool petit = window()->height() < Z::HauteurPetitEcran;
  hauteurs = Z::HauteursMinimales(Z::IndiceZoom, places, petit, hauteurs);
  for (std::size_t i = 0; i < hauteurs.size(); ++i) {
    TGrilleZoomAvecLabel& g = *Grilles[i];
    const Z::TPlaceGrille& p = d.Grilles[i];
    g.Grille()->SetMinRowHeight(hauteurs[i]);
    g.setGeometry(p.Gauche, p.Haut, p.Largeur, p.Hauteur);
    g.DefinirSelection(p.Selectionnee);
    g.setVisible(p.Visible);
  }
}

void TFicheAffGrilleZoom::SelectionnerGrilleCourante(TGrilleZoomAvecLabel& grille) {
  if (grille.Numero == GrilleCourante) {
    for (TGrilleZoomAvecLabel* g : Grilles)
      if (g != &grille) {
        g->Grille()->RedessinerBlocs();
        g->Grille()->CacherBlocCourant();
      }
    return;
  }
  if (GrilleCourante >= 1 && GrilleCourante <= Z::NombreGrilles) {
    TGrilleZoomAvecLabel& ancienne = *Grilles[static_cast<std::size_t>(GrilleCourante - 1)];
    ancienne.DefinirSelection(false);
    ancienne.Grille()->RedessinerBlocs();
    ancienne.Grille()->CacherBlocCourant();
  }
  GrilleCourante = grille.Numero;
  grille.DefinirSelection(true);
  for (TGrilleZoomAvecLabel* g : Grilles)
    if (g != &grille) g->Grille()->ActualiserLignes();
}

void TFicheAffGrilleZoom::ChoixZoomChange(int indice, int largeurEcran) {
  for (int i = 0; i <= Z::IndiceZoom && Grilles[0]; ++i)
    Grilles[static_cast<std::size_t>(i)]->Grille()->CacherBlocCourant();
  if (Z::ZoomRefuse(largeurEcran, indice)) {
    VclDialogue::AfficherMessage(true,
                                 Traduction::Traduire("FicGZoomAffichageNEstAccessibleQuen") + " " +
                                     Traduction::Traduire("FicGZoomEcran1024768"),
                                 "", gmInformation, {mdbOk});
    ChoixZoom->setCurrentIndex(Z::IndiceZoom);
    return;
  }
  Z::IndiceZoom = std::clamp(indice, 0, Z::NombreGrilles - 1);
  ChoixZoom->setCurrentIndex(Z::IndiceZoom);
  Disposer();
  WinAffichage::TerminerSaisieEtBarrePeriodes();
}

std::int32_t TFicheAffGrilleZoom::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  return Z::TailleNecessaire(Z::IndiceZoom, true, static_cast<int>(taille.IndiceTaille));
}

bool TFicheAffGrilleZoom::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelGrilleZoom && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(objet, e);
}

namespace FicAffGrilleZoom {

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  for (const char* onglet : {"PROF", "CLA", "ELEVE", "GROUPE", "SALLE", "COURS"})
    WinArborescenceZEM::EnregistrerFiche(
        "ZEM", onglet, "ZEM", {"TFicheAffGrilleZoom", [] { return new TFicheAffGrilleZoom; }});
}

}  // namespace FicAffGrilleZoom

}  // namespace zem
