/*
 * Builds one modal box holding both a program panel and a base panel, and shows the one that Mode
 * selects. The constructor fills the version, path, size and date once; FormShow reads Mode, picks
 * the panel and loads the comment and the check box. BtnOKClick writes these two back, and
 * FormHide compares the stored comment with the one FormShow remembered to decide whether the base
 * is modified. Afficher runs the whole sequence, and Initialiser has to register the texts before
 * it, since the constructor translates its captions at once.
 */
#include "app/Apropos.h"

#include <QCheckBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

#include "app/FicGlobale.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/Zem32.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

const Traduction::TTexte TextesApropos[] = {
    {"AproposAPropos", "À propos de ZEM"},
    {"AproposAproposDeLaBase", "À propos de la base"},
    {"AProposCopyright", "ZEM, emplois du temps des collèges et lycées"},
    {"AproposCommentaires", "Conception et réalisation : l'équipe ZEM"},
    {"AProposOKButton", "OK"},
    {"AproposTitreBase", "Base :"},
    {"AproposVersionDeLaBase", "Version de la base :"},
    {"AproposDerniereModification", "Dernière modification :"},
    {"AproposTailleDuFichier", "Taille du fichier :"},
    {"AproposCommentaire", "Commentaire sur cette base"},
    {"AproposMasquerCettefenetre", "Ne plus afficher cette fenêtre avant « Enregistrer sous »"},
    {"AProposKo", " Ko"},
};

// Counted in chars of the std::string that BtnOKClick stores, not in characters of the Qt text.
constexpr std::size_t LongueurCommentaire = 255;

std::string TexteVersion(const TypeVersion& v) {
  return Format("%d.%d.%d.%d", v.Version, v.SousVersion, v.Release, v.SousRelease);
}

// The label belongs to its parent widget, which deletes it. The object name is the one given here,
// whatever the text.
QLabel* Etiquette(QWidget* parent, const char* nom, const std::string& texte = {}) {
  auto* l = new QLabel(VersQString(texte), parent);
  l->setObjectName(VersQString(nom));
  return l;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  auto* client = new QVBoxLayout(Client());
  Image1 = new QLabel(Client());
  Image1->setObjectName(QStringLiteral("Image1"));
  // Without a picture the label stays empty. Otherwise it is fitted inside 391 by 201 with its
  // proportions kept: one of 402 by 402 becomes 201 by 201.
  if (const QPixmap* image = TApplicationZem::Instance()->ImageHabillage("AproposZEM2006", 1))
    Image1->setPixmap(image->scaled(391, 201, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  client->addWidget(Image1);
  PanelPropos = new QWidget(Client());
  PanelPropos->setObjectName(QStringLiteral("PanelPropos"));
  auto* lp = new QVBoxLayout(PanelPropos);
  TypeVersion v;
  Zem32::LireVersionProgramme(v);
  Version = Etiquette(PanelPropos, "Version", std::string(v.Nom) + " " + TexteVersion(v));
  Copyright =
      Etiquette(PanelPropos, "Copyright", "\xA9 " + Traduction::Traduire("AProposCopyright"));
  lp->addWidget(Version);
  lp->addWidget(Copyright);
  lp->addWidget(
      Etiquette(PanelPropos, "Commentaires", Traduction::Traduire("AproposCommentaires")));

  PanelProposBase = new QWidget(Client());
  PanelProposBase->setObjectName(QStringLiteral("PanelProposBase"));
  auto* lb = new QVBoxLayout(PanelProposBase);
  // Adds one row of caption and value. The value's label is returned through a reference to the
  // member pointer, so each call below also sets the field that is filled further down; these
  // calls must therefore come before the first setText.
  const auto ligne = [&](const char* nomLibelle, const char* cle, QLabel*& valeur,
                         const char* nomValeur) {
    auto* h = new QHBoxLayout();
    h->addWidget(Etiquette(PanelProposBase, nomLibelle, Traduction::Traduire(cle)));
    valeur = Etiquette(PanelProposBase, nomValeur);
    h->addWidget(valeur, 1);
    lb->addLayout(h);
  };
  ligne("Label1", "AproposTitreBase", NomDeLaBase, "NomDeLaBase");
  ligne("Label3", "AproposVersionDeLaBase", Label10, "Label10");
  ligne("Label5", "AproposDerniereModification", Label11, "Label11");
  ligne("Label6", "AproposTailleDuFichier", Label13, "Label13");
  lb->addWidget(Etiquette(PanelProposBase, "Label7", Traduction::Traduire("AproposCommentaire")));
  MemoApropos = new QPlainTextEdit(PanelProposBase);
  MemoApropos->setObjectName(QStringLiteral("MemoApropos"));
  lb->addWidget(MemoApropos);
  CheckBoxAfficherAPropos = new QCheckBox(
      VersQString(Traduction::Traduire("AproposMasquerCettefenetre")), PanelProposBase);
  CheckBoxAfficherAPropos->setObjectName(QStringLiteral("CheckBoxAfficherAPropos"));
  lb->addWidget(CheckBoxAfficherAPropos);

  BtnOk = new TXebsSkinButton(Client());
  BtnOk->setObjectName(QStringLiteral("BtnOk"));
  BtnOk->SetCaption(Traduction::Traduire("AProposOKButton"));
  BtnOk->ModalResult = 2;
  BtnOk->Cancel = true;
  connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOKClick(); });

  client->addWidget(PanelPropos);
  client->addWidget(PanelProposBase);
  client->addWidget(BtnOk, 0, Qt::AlignRight);

  // The base face.
  const TMultiFichier& fichiers = MultiFichier::FichiersZEM();
  const std::int32_t b = NetBase::BaseCourante;
  const std::string chemin = fichiers.RepertoireBase(b) + fichiers.NomFichierBase(b);
  NomDeLaBase->setText(VersQString(chemin));
  // The version is read from the current base's record, so only when that base is loaded;
  // otherwise Label10 stays empty.
  if (NetBase::BaseCourante >= 0 && fichiers.BaseChargee(b))
    Label10->setText(VersQString(TexteVersion(WinPreference::InfosBaseCourante().Version)));
  // With an error code these file queries report a failure without throwing. The path is converted
  // for them, while FIO takes it as it stands. For a base that has no file yet, the size and the
  // date stay empty.
  std::error_code erreur;
  const std::filesystem::path p(PagesDeCode::AnsiVersUtf8(chemin));
  if (!chemin.empty() && std::filesystem::is_regular_file(p, erreur)) {
    Label13->setText(VersQString(Apropos::TexteTaille(std::filesystem::file_size(p, erreur))));
    Label11->setText(VersQString(FormatDateTime("dd/mm/yyyy hh:nn:ss", FIO::DateFichier(chemin))));
  }
  // In consultation the comment can be read but not edited, and the choice about save as is not
  // offered.
  if (WinFichier::EnConsultation()) {
    CheckBoxAfficherAPropos->hide();
    MemoApropos->setReadOnly(true);
  }
}

// FormShow runs first, so that the right panel, the caption and the size are set before the base
// class handles the event.
void TAboutBox::showEvent(QShowEvent* e) {
  FormShow();
  TXeSkinFormArrondie::showEvent(e);
}

void TAboutBox::hideEvent(QHideEvent* e) {
  FormHide();
  TXeSkinFormArrondie::hideEvent(e);
}

// Mode is read here and not in the constructor, which is why it can be set after creation. A value
// other than 0 or 1 would hide both panels.
void TAboutBox::FormShow() {
  PanelPropos->setVisible(Mode == 0);
  PanelProposBase->setVisible(Mode == 1);
  SetCaption(Traduction::Traduire(Mode == 1 ? "AproposAproposDeLaBase" : "AproposAPropos"));
  if (Mode == 1) {
    commentaireInitial_ = std::string(WinPreference::InfosBaseCourante().CommentaireFichier);
    MemoApropos->setPlainText(VersQString(commentaireInitial_));
    // The box says "no longer show" while the setting says "show", hence the negation here and
    // again in BtnOKClick.
    CheckBoxAfficherAPropos->setChecked(!WinFichier::AProposSurEnregistrerSous);
  }
  // Measured after the panels are switched, because a hidden panel takes no room in the layout's
  // hint.
  SetClientSize(411, Client()->sizeHint().height());
}

void TAboutBox::BtnOKClick() {
  if (Mode != 1) return;
  std::string texte = DepuisQString(MemoApropos->toPlainText());
  // A longer comment is cut without a message: of 300 chars the first 255 are kept.
  if (texte.size() > LongueurCommentaire) texte.resize(LongueurCommentaire);
  WinPreference::InfosBaseCourante().CommentaireFichier = texte;
  // In consultation the check box is hidden and was never offered, so the setting keeps its value.
  if (CheckBoxAfficherAPropos->isVisible() || !WinFichier::EnConsultation())
    WinFichier::AProposSurEnregistrerSous = !CheckBoxAfficherAPropos->isChecked();
}

// Only a changed comment marks the base as modified; the check box's choice alone does not. The
// comparison is with the text read at showing, so a comment edited and then typed back as it was
// counts as unchanged.
void TAboutBox::FormHide() {
  if (Mode == 1 &&
      std::string(WinPreference::InfosBaseCourante().CommentaireFichier) != commentaireInitial_)
    TFicheGlobale::SignalerBaseModifiee();
}

namespace Apropos {

// The division drops the remainder before 1 is added: 1023 gives "1023" without a unit, 1536 gives
// 1 + 1 = 2, and 2048 gives 2 + 1 = 3. The unit's text brings its own leading space.
std::string TexteTaille(std::uint64_t octets) {
  if (octets < 1024) return std::to_string(octets);
  return std::to_string(octets / 1024 + 1) + Traduction::Traduire("AProposKo");
}

void Afficher(std::uint8_t mode) {
  TAboutBox* boite = nullptr;
  TApplicationZem::Instance()->CreerFicheHabillee(boite, 1);
  // Owns the box from here on, so it is deleted when ShowModal returns or throws.
  std::unique_ptr<TAboutBox> garde(boite);
  boite->Mode = mode;
  boite->ShowModal();
}

void AfficherAProposEnregistrerSous() { Afficher(1); }

void Initialiser() { Traduction::AjouterTextes(TextesApropos); }

}  // namespace Apropos

}  // namespace zem
