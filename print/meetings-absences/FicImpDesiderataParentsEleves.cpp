#include "print/meetings-absences/FicImpDesiderataParentsEleves.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QVBoxLayout>

#include <any>
#include <array>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/WinAffRencontre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinProfesseur.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/WinImpListeRencontre.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"

namespace zem {

namespace ImpressionDesiderataParentsEleves {

using Traduction::Traduire;
using TImpression = TImpressionLignes<TLigneImpDesiderataParentsEleves>;
namespace ARe = WinAffRencontre;

constexpr Qt::Alignment Gauche = Qt::AlignLeft | Qt::AlignVCenter;
// The columns: 1 student and 2 parents (a list for all only), 3 teacher,
// 4 his wish, 5 subject, 6 to 8 the levels, 9 no meeting.
constexpr std::array<int, 9> Poids = {200, 300, 200, 50, 200, 50, 50, 50, 50};
// The levels' fills: optional white, wished orange, priority light green.
const std::array<QColor, 3> CouleursNiveaux = {QColor(255, 255, 255), QColor(247, 185, 93), QColor(126, 236, 170)};

const QImage& Image(const char* nom) {
  static std::array<std::pair<const char*, QImage>, 5> images = {
      std::pair{"RencontreFacultative", QImage()}, std::pair{"RencontreSouhaitee", QImage()},
      std::pair{"RencontrePrioritaire", QImage()}, std::pair{"CocheCroixRouge", QImage()},
      std::pair{"CocheVerte", QImage()}};
  for (auto& [n, image] : images)
    if (std::string_view(n) == nom) {
      if (image.isNull()) image = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, n);
      return image;
    }
  return images[0].second;
}

void Dessin(TQRVCLBande& b, const QRectF& r, const char* image) {
  b.RemplirFond(r, Qt::white);
  if (image) b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.75), QColor(), Image(image));
  b.TracerBordures(r, Cotes::Tous);
}

void Entete(TQRVCLBande& b, const QRectF& r, const std::string& texte, int cotes = Cotes::Tous,
            const QColor& fond = QColor(0xC0, 0xC0, 0xC0)) {
  b.DessinerCellule(r, fond, Qt::black, true, false, Qt::AlignCenter, texte, cotes);
}

// `c`: the column's place among the nine, whether the list has them all.
void DessinerCellule(TQRVCLBande& b, int c, int colonneBande, std::uint32_t ligne, const TEtatLigne& etat,
                     const QRectF& r, const TImpression& imp) {
  const TLigneImpDesiderataParentsEleves* l = imp.Courante;
  if (etat.EstLigneFixe || !etat.LigneLue || !l || l->Genre.empty()) return;
  const int n = static_cast<int>(ligne);
  if (l->Genre == "TListe") {
    if (colonneBande != 1) return;
    const QRectF t = b.RectColonnes(b.RectLignes(r, n, n + 1), 1, b.RecupereNombreColonnes());
    b.DefinirPolice(Qt::black, true);
    b.EcrireTexte(t, Gauche, l->Texte);
    return;
  }
  if (l->Genre == "TCol1") {
    if (c == 3) Entete(b, b.RectColonnes(r, colonneBande, colonneBande + 1), Traduire("WinConstProfesseur"));
    if (c == 6) Entete(b, b.RectColonnes(r, colonneBande, colonneBande + 2), Traduire("FicImpDesiderataProfesseurRencontre"));
    if (c == 9) Entete(b, r, Traduire("FicAffDesideratasRencontrePasDe"), 13);
    return;
  }
  if (l->Genre == "TCol2") {
    const QRectF deux = b.RectLignes(r, n - 1, n);
    switch (c) {
      case 1: return Entete(b, deux, Traduire("WinConstEleve"));
      case 2: return Entete(b, deux, Traduire("FicImpDesiderataParentsElevesResponsables"));
      case 3: return Entete(b, r, Traduire("WinConstNom"));
      case 4: return Entete(b, r, Traduire("FicAffDesideratasRencontreDesiderata"));
      case 5: return Entete(b, deux, Traduire("WinConstMatiere"));
      case 9: return Entete(b, r, Traduire("FicAffDesideratasRencontreRencontre"), 7);
      default: {
        b.DefinirPolice(Qt::black, true);
        const std::string titre = WinImpDesiderataParentsEleves::TitreNiveau(c - 6, [&](const std::string& t) {
          std::string essai = t;
          return !b.TronquerTexte(essai, 0, "", r);
        });
        return Entete(b, r, titre, Cotes::Tous, CouleursNiveaux[static_cast<std::size_t>(c - 6)]);
      }
    }
  }
  // A meeting.
  static const char* const voeux[] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                      "CocheCroixRouge"};
  const QColor couleur = VersQColor(ARe::CouleurEtatRencontre(l->Etat));
  const auto texte = [&](const std::string& t) { b.DessinerCellule(r, Qt::white, couleur, false, false, Gauche, t); };
  switch (c) {
    case 1: return texte(WinEleve::NomPrenomEleve(l->Eleve));
    case 2: return texte(l->Texte);
    case 3: return texte(WinProfesseur::LibelleProfesseur(l->Professeur, 7));
    case 4: return Dessin(b, r, l->VoeuProfesseur < 4 ? voeux[l->VoeuProfesseur] : nullptr);
    case 5: return texte(ARe::LibelleMatiereRencontre(l->Matiere));
    case 9: return Dessin(b, r, l->VoeuParents == 3 ? "CocheCroixRouge" : nullptr);
    default: return Dessin(b, r, l->VoeuParents == c - 6 ? "CocheVerte" : nullptr);
  }
}

}  // namespace ImpressionDesiderataParentsEleves

namespace FicImpDesiderataParentsEleves {

void Initialiser() {
  WinImpDesiderataParentsEleves::Initialiser();
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpDesiderataParentsEleves>(
          "TFicheImpDesiderataParentsEleves", [](TFicheImpDesiderataParentsEleves& f) { f.ExecuterEtLancer(); },
          [](const std::any&) { return std::make_unique<TFicheImpDesiderataParentsEleves>(); }),
      "RENC", "PARELE", "DESI");
}

}  // namespace FicImpDesiderataParentsEleves

namespace {
namespace ARe = WinAffRencontre;
using WinImpListeRencontre::ElevesDeLaListe;
}  // namespace

TFicheImpDesiderataParentsEleves::TFicheImpDesiderataParentsEleves(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace W = WinImpDesiderataParentsEleves;
  using Traduction::Traduire;
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetDateAffichage(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetA_TitrePage(Traduire("FicImpDesiderataParentsElevesListeDesDesiderata"));
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpDesiderataParentsEleves", "FicImpDesiderataParentsElevesImpressionDesiderataResponsables", 553,
         525, W::NumeroImpressionListe, true);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  const std::size_t dansLaListe = ElevesDeLaListe().size();
  if (dansLaListe == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  const bool enregistre = ParametresImpression::Lire(W::NumeroImpressionListe).has_value();
  options_ = W::OptionsDesOctets(Imprimante->LireOptions(W::OctetsOptions(W::OptionsParDefaut())));
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(ARe::RessourcesChoisies(ARe::GenreEleves).size()),
                                     true);
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(dansLaListe), true);
  Imprimante->AutoriserTout(false);
  GroupBoxOption = new QGroupBox(this);
  GroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
  GroupBoxOption->setTitle(VersQString(" " + Traduire("WinImpressionDisposition") + " "));
  auto* disposition = new QVBoxLayout(GroupBoxOption);
  CheckBoxUneListeParEleve = new QCheckBox(GroupBoxOption);
  CheckBoxUneListeParEleve->setObjectName(QStringLiteral("CheckBoxUneListeParEleve"));
  CheckBoxUneListeParEleve->setText(VersQString(Traduire("FicImpDesiderataParentsElevesUneListeParEleve")));
  CheckBoxUneListeParEleve->setChecked(options_.UneListeParEleve);
  disposition->addWidget(CheckBoxUneListeParEleve);
  connect(CheckBoxUneListeParEleve, &QCheckBox::clicked, this, [this] { CheckBoxUneListeParEleveClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxOption);
  chargement_ = false;
  if (!enregistre && ParametresImpression::Lire(W::NumeroImpressionListe)) EnregistrerOptions();
  Construire = [this](TQRVCLReport& report) { return PreparerLignes(report); };
  AvantFermeture = [this] { EnregistrerOptions(); };
}

TFicheImpDesiderataParentsEleves::~TFicheImpDesiderataParentsEleves() = default;

void TFicheImpDesiderataParentsEleves::EnregistrerOptions() {
  if (chargement_) return;
  Imprimante->EnregistrerOptions(WinImpDesiderataParentsEleves::OctetsOptions(options_));
}

void TFicheImpDesiderataParentsEleves::CheckBoxUneListeParEleveClick() {
  options_.UneListeParEleve = CheckBoxUneListeParEleve->isChecked();
  EnregistrerOptions();
}

std::vector<std::uint32_t> TFicheImpDesiderataParentsEleves::Eleves() const {
  return Imprimante->Choix() == 2 ? ARe::RessourcesChoisies(ARe::GenreEleves) : ElevesDeLaListe();
}

int TFicheImpDesiderataParentsEleves::PreparerLignes(TQRVCLReport& report) {
  namespace W = WinImpDesiderataParentsEleves;
  namespace I = ImpressionDesiderataParentsEleves;
  auto impression = std::make_shared<I::TImpression>();
  report.LignesFixes = 1;
  report.CoeffHauteurLigne = 1.2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  const std::vector<std::uint32_t> eleves = Eleves();
  const bool plusieurs = W::PlusieursResponsables(eleves, options_.UneListeParEleve);
  report.OnDefinirColonne = [impression, plusieurs](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const double unite = r.LargeurImprimable / (plusieurs ? 1150.0 : 650.0);
    int colonneBande = 0;
    for (int c = plusieurs ? 1 : 3; c <= 9; ++c)
      bande.AjouterColonneMethode(
          0, 255, unite * I::Poids[static_cast<std::size_t>(c - 1)],
          [impression, c, colonne = ++colonneBande](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                                    const QRectF& rect, std::intptr_t) {
            I::DessinerCellule(b, c, colonne, ligne, etat, rect, *impression);
          },
          c);
  };
  report.CalculerLignesParPage();
  impression->Lignes = TLignesImpDesiderataParentsEleves(static_cast<int>(report.LignesParPage));
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"), [&] {
    W::Remplir(impression->Lignes, eleves, options_.UneListeParEleve, ARe::ColonneTriListe(true, false));
  });
  // The meetings list shows its own rows again.
  ARe::RemplirListeRencontres();
  ARe::TrierListeRencontres(
      ARe::ColonneTriListe(true, WinAffichage::GenreListeCourante() == ARe::GenreProfesseurs));
  if (TApplicationZem* a = TApplicationZem::Instance()) a->ActualiserAffichageCourant(1);
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
