#include "print/framework/XeSkinFormImpression.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/framework/VclQrReport.h"
#include "store/NetBases.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesXeSkinImprimante[] = {
    {"XeSkinImprimanteRessources", " Ressources à imprimer "},
    {"XeSkinImprimanteTout", "Toutes (%d)"},
    {"XeSkinImprimanteExtraction", "Extraites (%d)"},
    {"XeSkinImprimanteSelection", "Sélectionnées (%d)"},
    {"XeSkinImprimanteNoirEtBlanc", "Imprimer en noir et blanc"},
    {"XeSkinImprimanteApercu", "Aperçu"},
    {"XeSkinImprimanteImprimer", "Imprimer"},
    {"XeSkinImprimanteFermer", "Fermer"},
    {"XeSkinImprimanteTitreApercu", "Aperçu avant impression"},
};

QString AvecNombre(const char* cle, std::int32_t n) {
  std::string t = Traduire(cle);
  if (const std::size_t k = t.find("%d"); k != std::string::npos) t.replace(k, 2, std::to_string(n));
  return VersQString(t);
}

}  // namespace

TXeSkinImprimante::TXeSkinImprimante(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("QRVCLImprimante1"));
  auto* v = new QVBoxLayout(this);
  auto* ressources = new QGroupBox(VersQString(Traduire("XeSkinImprimanteRessources")), this);
  ressources->setObjectName(QStringLiteral("GroupBoxRessources"));
  auto* r = new QVBoxLayout(ressources);
  RadioTout = new QRadioButton(ressources);
  RadioTout->setObjectName(QStringLiteral("RadioTout"));
  RadioExtraction = new QRadioButton(ressources);
  RadioExtraction->setObjectName(QStringLiteral("RadioExtraction"));
  RadioSelection = new QRadioButton(ressources);
  RadioSelection->setObjectName(QStringLiteral("RadioSelection"));
  for (QRadioButton* b : {RadioTout, RadioExtraction, RadioSelection}) {
    r->addWidget(b);
    connect(b, &QRadioButton::toggled, this, [this](bool) {
      parametres_.DefinirChoix(Choix());
    });
  }
  v->addWidget(ressources);
  GroupeRessources = ressources;
  CheckNoirEtBlanc = new QCheckBox(VersQString(Traduire("XeSkinImprimanteNoirEtBlanc")), this);
  CheckNoirEtBlanc->setObjectName(QStringLiteral("CheckNoirEtBlanc"));
  connect(CheckNoirEtBlanc, &QCheckBox::toggled, this,
          [this](bool nb) { parametres_.DefinirNoirEtBlanc(nb); });
  v->addWidget(CheckNoirEtBlanc);
  ZoneOptions = new QVBoxLayout;
  v->addLayout(ZoneOptions, 1);
  auto* boutons = new QHBoxLayout;
  int n = 1;
  for (const char* cle : {"XeSkinImprimanteApercu", "XeSkinImprimanteImprimer",
                          "XeSkinImprimanteFermer"}) {
    auto* b = new QPushButton(VersQString(Traduire(cle)), this);
    b->setObjectName(QStringLiteral("Bouton%1").arg(n));
    const int bouton = n++;
    connect(b, &QPushButton::clicked, this, [this, bouton] {
      if (ClickButton) ClickButton(bouton);
    });
    boutons->addWidget(b);
  }
  v->addLayout(boutons);
  Afficher();
}

void TXeSkinImprimante::DefinirNumeroImpression(std::int32_t numero) {
  numero_ = numero;
  const std::optional<TParametresImpression> lus = ParametresImpression::Lire(numero);
  enregistres_ = lus.has_value();
  parametres_ = lus.value_or(TParametresImpression{});
  Afficher();
}

void TXeSkinImprimante::DefinirNombreTout(std::int32_t n) {
  tout_ = n;
  Afficher();
}
void TXeSkinImprimante::DefinirNombreExtraction(std::int32_t n) {
  extraction_ = n;
  Afficher();
}
void TXeSkinImprimante::DefinirNombreSelection(std::int32_t n) {
  selection_ = n;
  Afficher();
}

void TXeSkinImprimante::AjouterGroupeOptions(QWidget* groupe) { ZoneOptions->addWidget(groupe); }

void TXeSkinImprimante::AfficherChoixRessources(bool afficher) {
  GroupeRessources->setVisible(afficher);
}

void TXeSkinImprimante::AutoriserTout(bool autoriser) {
  toutAutorise_ = autoriser;
  Afficher();
}

void TXeSkinImprimante::EnregistrerParametres() {
  parametres_.DefinirChoix(Choix());
  parametres_.DefinirNoirEtBlanc(NoirEtBlanc());
  if (numero_ != 0) ParametresImpression::Ecrire(numero_, parametres_);
}

std::vector<std::uint8_t> TXeSkinImprimante::LireOptions(
    const std::vector<std::uint8_t>& defauts) const {
  if (!enregistres_) return defauts;
  std::vector<std::uint8_t> o(defauts.size());
  for (std::size_t i = 0; i < o.size() && TParametresImpression::DebutOptions + i < TParametresImpression::Taille; ++i)
    o[i] = parametres_.Octets[TParametresImpression::DebutOptions + i];
  return o;
}

void TXeSkinImprimante::EnregistrerOptions(const std::vector<std::uint8_t>& options) {
  for (std::size_t i = 0;
       i < options.size() && TParametresImpression::DebutOptions + i < TParametresImpression::Taille; ++i)
    parametres_.Octets[TParametresImpression::DebutOptions + i] = options[i];
  EnregistrerParametres();
  enregistres_ = numero_ != 0;
}

std::uint8_t TXeSkinImprimante::Choix() const {
  if (RadioSelection->isChecked()) return 2;
  if (RadioExtraction->isChecked()) return 1;
  return 0;
}

bool TXeSkinImprimante::NoirEtBlanc() const { return CheckNoirEtBlanc->isChecked(); }

void TXeSkinImprimante::CopierDans(TQRVCLReport& report) const {
  report.Couleur = !NoirEtBlanc();
  // The size the panel offers first.
  report.TaillePolice = 8;
  report.Portrait = !parametres_.Paysage();
  report.PiedPage = TextePied;
  report.ImprimeEnteteDePage = AfficherEntete;
  report.ImprimePiedDePage = AfficherPied;
  // The program-wide setting asks for the base's name in every header.
  report.ImprimeNomBaseEnTete = WinParametreUtilisateur::Parametres().ImprimerNomBase;
  report.NomBase = FIO::NomSeul(NetBases::FichierCourant);
}

void TXeSkinImprimante::Afficher() {
  const TParametresImpression p = parametres_;
  RadioTout->setText(AvecNombre("XeSkinImprimanteTout", tout_));
  RadioExtraction->setText(AvecNombre("XeSkinImprimanteExtraction", extraction_));
  RadioSelection->setText(AvecNombre("XeSkinImprimanteSelection", selection_));
  RadioSelection->setEnabled(selection_ > 0);
  RadioExtraction->setEnabled(extraction_ > 0);
  RadioTout->setEnabled(toutAutorise_);
  std::uint8_t choix = p.Choix() == 2 && selection_ > 0   ? 2
                       : p.Choix() == 1 && extraction_ > 0 ? 1
                                                           : 0;
  if (choix == 0 && !toutAutorise_) choix = selection_ > 0 && extraction_ == 0 ? 2 : 1;
  (choix == 2 ? RadioSelection : choix == 1 ? RadioExtraction : RadioTout)->setChecked(true);
  CheckNoirEtBlanc->setChecked(p.NoirEtBlanc());
  parametres_ = p;
  parametres_.DefinirChoix(choix);
}

TXeSkinFormImpression::TXeSkinFormImpression(QWidget* parent) : QDialog(parent) {
  auto* v = new QVBoxLayout(this);
  Imprimante = new TXeSkinImprimante(this);
  v->addWidget(Imprimante);
  Imprimante->ClickButton = [this](int bouton) {
    if (AvantFermeture) AvantFermeture();
    Imprimante->EnregistrerParametres();
    boutonDemande_ = bouton == 3 ? 0 : bouton;
    accept();
  };
}

void TXeSkinFormImpression::Regler(const char* nom, const char* cleTitre, int largeur,
                                   int hauteur, std::int32_t numero, bool choixRessources) {
  setObjectName(VersQString(nom));
  setWindowTitle(VersQString(Traduire(cleTitre)));
  resize(largeur, hauteur);
  Imprimante->DefinirNumeroImpression(numero);
  Imprimante->AfficherChoixRessources(choixRessources);
  Imprimante->AfficherEntete = true;
}

bool TXeSkinFormImpression::PreparerReport(TQRVCLReport& report) {
  Imprimante->CopierDans(report);
  const int lignes = Construire ? Construire(report) : 0;
  if (lignes < 0) return false;
  return report.Preparer(static_cast<std::uint32_t>(lignes), true);
}

bool TXeSkinFormImpression::ExecuterEtLancer() {
  boutonDemande_ = 0;
  Executer();
  if (boutonDemande_ == 0) return false;
  TQRVCLReport report;
  bool imprime = false;
  if (PreparerReport(report))
    imprime = report.Lancer(boutonDemande_ == 1);
  report.LibererBandes();
  return imprime;
}

int TXeSkinFormImpression::Executer() {
  if (!MessageAucuneDonnee.empty()) {
    VclDialogue::AfficherMessage(true, MessageAucuneDonnee, "", gmInformation,
                                 {mdbOk});
    return QDialog::Rejected;
  }
  return exec();
}

namespace XeSkinFormImpression {

std::string NomEtablissement() {
  TGardePosition g(WinEtablissement::Unite());
  return WinEtablissement::AllerALEtablissementPrincipal() ? WinEtablissement::Unite().Tampon()->Nom.str()
                                                           : std::string();
}

bool Imprimer(TQRVCLReport& report, QPrinter& printer) {
  printer.setFullPage(true);
  return report.Imprimer(printer);
}

bool Lancer(TQRVCLReport& report, bool apercu, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(report.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  printer.setCopyCount(std::max(1, report.Copies));
  if (apercu) {
    QPrintPreviewDialog d(&printer, parent);
    d.setObjectName(QStringLiteral("FichePrevoir"));
    d.setWindowTitle(VersQString(Traduire("XeSkinImprimanteTitreApercu")));
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* p) { Imprimer(report, *p); });
    d.resize(900, 1000);
    return d.exec() == QDialog::Accepted;
  }
  QPrintDialog d(&printer, parent);
  if (d.exec() != QDialog::Accepted) return false;
  return Imprimer(report, printer);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesXeSkinImprimante);
  VclQrReport::Initialiser();
  VclQrReport::Services().Lancer = [](TQRVCLReport& report, bool apercu) {
    return Lancer(report, apercu, QApplication::activeWindow());
  };
}

}  // namespace XeSkinFormImpression
}  // namespace zem
