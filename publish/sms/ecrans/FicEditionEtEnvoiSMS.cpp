#include "publish/sms/ecrans/FicEditionEtEnvoiSMS.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <algorithm>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "publish/letters/WinInfosPublipostage.h"
#include "publish/sms/WinEnvoiSMS.h"
#include "publish/sms/ecrans/FicAffSMSType.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesEditionEtEnvoiSMS[] = {
    {"FicEditionEtEnvoiSMSTitre", "Envoi de SMS"},
    {"FicEditionEtEnvoiSMSEnvoyer", "Envoyer"},
    {"FicEditionEtEnvoiSMSEnregEtEnvoi", "Enregistrer le modèle et envoyer"},
    {"FicEditionEtEnvoiSMSAnnuler", "Annuler"},
    {"FicEditionEtEnvoiSMSFermer", "Fermer"},
    {"FicEditionEtEnvoiSMSSelectionner", "Choisissez un modèle de SMS dans la liste"},
    {"FicEditionEtEnvoiSMSNbConcernes", "%s concernés : %d"},
    {"FicEditionEtEnvoiSMSNbSansSMS", "%s ne pouvant recevoir de SMS : %d"},
    {"FicEditionEtEnvoiSMS", "SMS à envoyer : %d"},
    {"FicEditionEtEnvoiSMSConfirmer", "Voulez-vous envoyer %d SMS ?"},
    {"FicEditionEtEnvoiSMS1EnvoisCorrects", "Le SMS a été envoyé."},
    {"FicEditionEtEnvoiSMSNbEnvoisCorrects", "%d SMS ont été envoyés."},
    // The batch skips a recipient whose message the base refused: the user
    // is told how many did not get theirs.
    {"FicEditionEtEnvoiSMSNonRetenus", "%d destinataire(s) n'ont pu recevoir le SMS."},
};

constexpr std::uint8_t CategorieConseil = 1;

// The first part a source offers (0 selected, 1 extracted, 2 all).
int PremierePartie(const TInfosPublipostage& infos, int source) {
  const std::uint8_t p = infos.PartiesSource(source);
  for (int i = 0; i < 3; ++i)
    if (p & (1u << i)) return i;
  return 0;
}

}  // namespace

TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS(QWidget* owner)
    : TXeSkinFormArrondie(owner), table_(std::make_unique<TTableAffSMSType>()) {
  setObjectName(QStringLiteral("FicheEditionEtEnvoiSMS"));
  SetCaption(Traduire("FicEditionEtEnvoiSMSTitre"));
  for (auto& r : rubriques_) r = std::make_unique<TRubriquesCourrierZEM>();
  QWidget* c = Client();
  PanelContainer = new QWidget(c);
  PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  ListeSMSType = new TXeSkinListe(c);
  ListeSMSType->setObjectName(QStringLiteral("ListeSMSType"));
  ListeSMSType->SetXeSkinData(Habillage(1));
  ListeSMSType->SurSelection = [this](TZemCustomList&) { ListeSMSTypeSurSelection(); };
  const auto ligneDeModele = [this](TZemCustomList& l, TListCoord cellule) {
    const TAffSMSType* a =
        cellule.Y >= l.FixedRows() ? table_->ArticleAuRang(cellule.Y - l.FixedRows() + 1) : nullptr;
    return a && !a->LigneCumul;
  };
  ListeSMSType->SurRequeteSelection = ligneDeModele;
  ListeSMSType->SurRequeteModification = ligneDeModele;
  ListeSMSType->SurSuppression = [this](TZemCustomList&) { ListeSMSTypeSurSuppression(); };
  ListeSMSType->SurAccederInfoFantome = [this](TZemCustomList& l, int, int ligne) {
    return FicAffSMSType::InfoFantome(
        ligne >= l.FixedRows() ? table_->ArticleAuRang(ligne - l.FixedRows() + 1) : nullptr);
  };
  PanelDroiteSMSType = new QLabel(c);
  PanelDroiteSMSType->setObjectName(QStringLiteral("PanelDroiteSMSType"));
  PanelDroiteSMSType->setAlignment(Qt::AlignCenter);
  PanelDroiteSMSType->setText(VersQString(Traduire("FicEditionEtEnvoiSMSSelectionner")));
  PanelSurSelection = new QWidget(c);
  PanelSurSelection->setObjectName(QStringLiteral("PanelSurSelection"));
  PanelTitreEditionSMS = new TXeSkinPanelTitre(PanelSurSelection);
  PanelTitreEditionSMS->setObjectName(QStringLiteral("PanelTitreEditionSMS"));
  PanelTitreEditionSMS->SetBoutonFermer(false);
  PanelBalises = new QWidget(PanelSurSelection);
  PanelBalises->setObjectName(QStringLiteral("PanelBalises"));
  BtnAjoutNom1 = new TXebsSkinButton(PanelBalises);
  BtnAjoutNom1->setObjectName(QStringLiteral("BtnAjoutNom1"));
  BtnAjoutNom2 = new TXebsSkinButton(PanelBalises);
  BtnAjoutNom2->setObjectName(QStringLiteral("BtnAjoutNom2"));
  for (TXebsSkinButton* b : {BtnAjoutNom1, BtnAjoutNom2})
    connect(b, &QPushButton::clicked, this, [this, b] { BtnAjoutNomClick(*b); });
  PanelInfosSMS = new QLabel(PanelSurSelection);
  PanelInfosSMS->setObjectName(QStringLiteral("PanelInfosSMS"));
  PanelInfosSMS->setWordWrap(true);
  PanelInfosSMS->setText(VersQString(Format(Traduire("FicAffSMSTypeInfos"), 160)));
  MemoTexte = new QPlainTextEdit(PanelSurSelection);
  MemoTexte->setObjectName(QStringLiteral("MemoTexte"));
  connect(MemoTexte, &QPlainTextEdit::textChanged, this, [this] { MemoTexteChange(); });
  PanelInfosDest = new QWidget(c);
  PanelInfosDest->setObjectName(QStringLiteral("PanelInfosDest"));
  LabelNbDestinataires = new QLabel(PanelInfosDest);
  LabelNbDestinataires->setObjectName(QStringLiteral("LabelNbDestinataires"));
  LabelNbDestinatairesSansSMS = new QLabel(PanelInfosDest);
  LabelNbDestinatairesSansSMS->setObjectName(QStringLiteral("LabelNbDestinatairesSansSMS"));
  LabelNbSMS = new QLabel(PanelInfosDest);
  LabelNbSMS->setObjectName(QStringLiteral("LabelNbSMS"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicEditionEtEnvoiSMSAnnuler"));
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnEnvoyer = new TXebsSkinButton(c);
  BtnEnvoyer->setObjectName(QStringLiteral("BtnEnvoyer"));
  BtnEnvoyer->SetCaption(Traduire("FicEditionEtEnvoiSMSEnvoyer"));
  BtnEnvoyer->setProperty("tag", 0);
  BtnEnregistrerEtEnvoyer = new TXebsSkinButton(c);
  BtnEnregistrerEtEnvoyer->setObjectName(QStringLiteral("BtnEnregistrerEtEnvoyer"));
  BtnEnregistrerEtEnvoyer->SetCaption(Traduire("FicEditionEtEnvoiSMSEnregEtEnvoi"));
  BtnEnregistrerEtEnvoyer->setProperty("tag", 1);
  for (TXebsSkinButton* b : {BtnEnvoyer, BtnEnregistrerEtEnvoyer})
    connect(b, &QPushButton::clicked, this, [this, b] { BtnEnvoyerClick(*b); });
  if (WinFichier::EnConsultation()) {
    MemoTexte->setReadOnly(true);
    PanelBalises->hide();
  }
  // The recipients' choice stands in the container: while the frame that
  // offers the sources and parts is not there, the container stays empty.
  PanelContainer->hide();
  SetClientSize(640, 400);
}

TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS() = default;

void TFicheEditionEtEnvoiSMS::Initialiser(TInfosPublipostage* infos) {
  infos_ = infos;
  source_ = partie_ = 0;
  // Several sources or parts: the first one offered, as the recipients'
  // choice reports it first.
  if (infos_ && (infos_->NombreSources() > 1 || infos_->NombrePartiesSource(0) > 1))
    partie_ = PremierePartie(*infos_, 0);
}

void TFicheEditionEtEnvoiSMS::ChoixDestinataires(int source, int partie) {
  source_ = source;
  partie_ = partie;
  CompterDestinataires();
}

void TFicheEditionEtEnvoiSMS::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (!montre_) XeSkinFormArrondieShow();
}

void TFicheEditionEtEnvoiSMS::XeSkinFormArrondieShow() {
  montre_ = true;
  FicAffSMSType::PreparerListe(*ListeSMSType);
  FicAffSMSType::PreparerColonnes(*ListeSMSType, *table_, false, 230,
                                  [this] { Actualiser(false); });
  for (std::uint8_t g = 0; g < 3; ++g) rubriques_[g]->Configurer(g, FicAffSMSType::CategorieAutre, FicAffSMSType::ModeSMS);
  if (infos_) {
    table_->GenresAffiches = infos_->GenresDestinataires;
    table_->SansEleve = infos_->Categorie == CategorieConseil;
    if (infos_->MultiGenre) BtnAnnuler->SetCaption(Traduire("FicEditionEtEnvoiSMSFermer"));
  }
  Actualiser(true);
  Disposer();
}

void TFicheEditionEtEnvoiSMS::LireSelection() {
  const int rang = ListeSMSType->ListeInterne()->LigneSelectionnee(1);
  const TAffSMSType* a = rang > 0 ? table_->ArticleAuRang(rang) : nullptr;
  table_->NumeroCourant = a && !a->LigneCumul ? a->NumeroArticle : 0;
}

void TFicheEditionEtEnvoiSMS::Actualiser(bool avecChoixParDefaut) {
  LireSelection();
  table_->Remplir();
  ListeSMSType->ViderSelection();
  ListeSMSType->InitialiserLignes(table_->NombreLignesAffichees(), 0, 0);
  ListeSMSType->GetLibelleExtraction()->SetCaption(
      Format(" %d / %d ", table_->NombreSMSTypeAffiches(), table_->NombreSMSType()));
  if (avecChoixParDefaut) table_->ChercherSMSTypeParDefaut();
  const std::uint32_t courant = table_->NumeroCourant;
  table_->NumeroCourant = 0;
  for (int r = 1; courant != 0 && r <= table_->NombreLignesAffichees(); ++r)
    if (const TAffSMSType* a = table_->ArticleAuRang(r); a && a->NumeroArticle == courant) {
      ListeSMSType->SelectionnerLigne(r);
      table_->NumeroCourant = courant;
      break;
    }
  ListeSMSType->ListeInterne()->Invalider();
  AfficherSMSType();
  CompterDestinataires();
}

void TFicheEditionEtEnvoiSMS::AfficherSMSType() {
  const std::uint32_t n = table_->NumeroCourant;
  const TAffSMSType* a = n != 0 ? table_->ArticleDuNumero(n) : nullptr;
  PanelSurSelection->setVisible(a != nullptr);
  PanelDroiteSMSType->setVisible(a == nullptr);
  if (!a) return;
  const std::uint8_t genre = a->_GenreDestinataire;
  PanelTitreEditionSMS->SetCaption(Format(Traduire("FicAffSMSTypeEditionTitre"), a->Libelle.str()));
  {
    // Showing the template's text is no change of the user's.
    const QSignalBlocker bloque(MemoTexte);
    MemoTexte->setPlainText(VersQString(WinSMSType::TexteSMSType(n)));
  }
  BtnAjoutNom1->setProperty("genre", static_cast<int>(genre));
  BtnAjoutNom1->SetCaption(Traduire(genre == WinSMSType::GenreProfesseur ? "FicAffSMSTypeAjoutNomProf"
                                    : genre == WinSMSType::GenreResponsable
                                        ? "FicAffSMSTypeAjoutNomResp"
                                        : "FicAffSMSTypeAjoutNomEleve"));
  BtnAjoutNom2->setProperty("genre", static_cast<int>(WinSMSType::GenreEleve));
  BtnAjoutNom2->SetCaption(Traduire("FicAffSMSTypeAjoutNomEleve"));
  BtnAjoutNom2->setVisible(genre == WinSMSType::GenreResponsable && !table_->SansEleve);
  Disposer();
}

void TFicheEditionEtEnvoiSMS::CompterDestinataires() {
  const std::uint32_t n = table_->NumeroCourant;
  const TAffSMSType* a = n != 0 ? table_->ArticleDuNumero(n) : nullptr;
  const bool visible = a != nullptr && infos_ != nullptr;
  PanelInfosDest->setVisible(visible);
  nombreDestinataires_ = nombreSMS_ = 0;
  if (visible) {
    const std::uint8_t genre = a->_GenreDestinataire;
    infos_->ViderLettresTypes();
    infos_->ChoisirLettreType(genre, static_cast<std::int32_t>(n));
    infos_->Construire(source_, partie_);
    nombreDestinataires_ = infos_->NombreDestinataires();
    nombreSMS_ = infos_->NombreDestinatairesSMS();
    const std::string court = WinCourrierStructure::TexteCourtDestinataire(genre);
    LabelNbDestinataires->setText(
        VersQString(Format(Traduire("FicEditionEtEnvoiSMSNbConcernes"), court, nombreDestinataires_)));
    LabelNbDestinatairesSansSMS->setText(VersQString(Format(
        Traduire("FicEditionEtEnvoiSMSNbSansSMS"), court, nombreDestinataires_ - nombreSMS_)));
    LabelNbSMS->setText(VersQString(Format(Traduire("FicEditionEtEnvoiSMS"), nombreSMS_)));
  }
  const bool envoi = a != nullptr && nombreSMS_ > 0 && !MemoTexte->toPlainText().isEmpty() &&
                     !WinFichier::EnConsultation();
  BtnEnvoyer->setEnabled(envoi);
  BtnEnregistrerEtEnvoyer->setEnabled(envoi);
}

void TFicheEditionEtEnvoiSMS::ListeSMSTypeSurSelection() {
  LireSelection();
  AfficherSMSType();
  CompterDestinataires();
}

void TFicheEditionEtEnvoiSMS::ListeSMSTypeSurSuppression() {
  if (table_->SupprimerSMSType(table_->NumeroCourant)) Actualiser(false);
}

void TFicheEditionEtEnvoiSMS::MemoTexteChange() { CompterDestinataires(); }

void TFicheEditionEtEnvoiSMS::BtnAjoutNomClick(TXebsSkinButton& bouton) {
  const int k = bouton.property("genre").toInt();
  if (k < 0 || k > 2) return;
  FicAffSMSType::InsererBalise(
      *MemoTexte, FicAffSMSType::BaliseDuNom(*rubriques_[k], static_cast<std::uint8_t>(k)));
}

void TFicheEditionEtEnvoiSMS::BtnEnvoyerClick(TXebsSkinButton& bouton) {
  if (!bouton.isEnabled()) return;
  const std::string texte = DepuisQString(MemoTexte->toPlainText());
  if (bouton.property("tag").toInt() == 1 && WinSMSType::ExisteSMSType(table_->NumeroCourant))
    WinSMSType::ModifierTexteSMSType(table_->NumeroCourant, texte);
  if (Envoyer() && infos_ && !infos_->MultiGenre) SetModalResult(mrOk);
}

bool TFicheEditionEtEnvoiSMS::Envoyer() {
  if (!infos_ || infos_->NombreDestinataires() == 0) return false;
  TBoutonsMessage ouiNon;
  ouiNon.Inclure(mdbYes);
  ouiNon.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Format(Traduire("FicEditionEtEnvoiSMSConfirmer"), nombreSMS_),
                                   "", gmConfirmation, ouiNon) != mrYes)
    return false;
  TWinEnvoiSMS envoi(DepuisQString(MemoTexte->toPlainText()));
  envoi.Vider();
  for (int i = 0; i < infos_->NombreDestinataires(); ++i)
    if (TDestinataire* d = infos_->Destinataire(i); d && d->PeutRecevoirSMS())
      envoi.AjouterDestinataire(*d);
  if (!envoi.Envoyer()) return false;
  const int n = envoi.NombreEnvoyes();
  std::string message = n == 1 ? Traduire("FicEditionEtEnvoiSMS1EnvoisCorrects")
                               : Format(Traduire("FicEditionEtEnvoiSMSNbEnvoisCorrects"), n);
  if (envoi.NombreNonRetenus() > 0) {
    message += "\\crlf\\";
    message += Format(Traduire("FicEditionEtEnvoiSMSNonRetenus"), envoi.NombreNonRetenus());
  }
  TBoutonsMessage ok;
  ok.Inclure(mdbOk);
  VclDialogue::AfficherMessage(true, message, "", gmInformation, ok);
  return true;
}

void TFicheEditionEtEnvoiSMS::Disposer() {
  const int l = Client()->width(), h = Client()->height();
  const int haut = PanelContainer->isVisibleTo(this) ? PanelContainer->height() : 0;
  const int largeurListe = std::max(ListeSMSType->LargeurNecessaire(), 230);
  const int bas = h - 34;
  ListeSMSType->setGeometry(6, haut + 6, largeurListe, std::max(bas - 80 - haut, 0));
  const int x = largeurListe + 14, le = std::max(l - x - 6, 0);
  PanelDroiteSMSType->setGeometry(x, haut + 6, le, std::max(bas - 80 - haut, 0));
  PanelSurSelection->setGeometry(x, haut + 6, le, std::max(bas - 80 - haut, 0));
  PanelTitreEditionSMS->setGeometry(0, 0, le, 20);
  PanelBalises->setGeometry(0, 24, le, 26);
  const int b1 = std::max(BtnAjoutNom1->sizeHint().width(), 120);
  BtnAjoutNom1->setGeometry(0, 0, b1, 24);
  BtnAjoutNom2->setGeometry(b1 + 4, 0, std::max(BtnAjoutNom2->sizeHint().width(), 120), 24);
  const int y = PanelBalises->isVisibleTo(PanelSurSelection) ? 54 : 24;
  PanelInfosSMS->setGeometry(0, y, le, 34);
  MemoTexte->setGeometry(0, y + 36, le, std::max(bas - 80 - haut - y - 36, 0));
  PanelInfosDest->setGeometry(6, bas - 72, std::max(l - 12, 0), 66);
  LabelNbDestinataires->setGeometry(8, 2, std::max(l - 28, 0), 20);
  LabelNbDestinatairesSansSMS->setGeometry(8, 22, std::max(l - 28, 0), 20);
  LabelNbSMS->setGeometry(8, 42, std::max(l - 28, 0), 20);
  const int lb = 150;
  BtnAnnuler->setGeometry(l - 3 * (lb + 6), bas + 4, lb, 26);
  BtnEnvoyer->setGeometry(l - 2 * (lb + 6), bas + 4, lb, 26);
  BtnEnregistrerEtEnvoyer->setGeometry(l - (lb + 6), bas + 4, lb, 26);
}

namespace FicEditionEtEnvoiSMS {
void Initialiser() { Traduction::AjouterTextes(TextesEditionEtEnvoiSMS); }
}  // namespace FicEditionEtEnvoiSMS

}  // namespace zem
