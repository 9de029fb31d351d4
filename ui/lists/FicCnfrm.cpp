/*
 * Builds the replacement question and shows it in a Yes/No message box with an embedded button
 * that exchanges the two resources. ConfirmerRemplacement loads the shared Etat, each click swaps
 * its pair and rewrites the label from it, and the final pair is copied back to the caller once
 * the box closes. Etat is a single global, so a second confirmation opened before the first closes
 * would overwrite the pair of the first.
 */
#include "ui/lists/FicCnfrm.h"

#include <QLabel>

#include <utility>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"

namespace zem {

namespace FicCnfrm {
namespace {

const Traduction::TTexte Textes[] = {
    {"FicCnfrmLeGroupeMaj", "Le groupe"},
    {"FicCnfrmLaPartieMaj", "La partie"},
    {"FicCnfrmRemplacera", "remplacera"},
    {"FicCnfrmLeGroupeMin", "le groupe"},
    {"FicCnfrmLaPartieMin", "la partie"},
    {"FicCnFrmBtnInverser", "Inverser"},
    {"FicCnFrmTitreFiche", "Confirmation"},
};

// One confirmation at a time: its genre and its two resources.
struct TEtat {
  std::uint8_t Genre = 1;
  std::uint32_t A = 0, B = 0;
};
TEtat Etat;

}  // namespace

std::string TexteRemplacement(std::uint8_t genre, std::uint32_t a, std::uint32_t b) {
  // Genre 3 alone takes the "partie" wording. Genre 1 gives "Le groupe 'X' remplacera le groupe
  // 'Y' ?", X being the name of a and Y that of b.
  const bool groupe = genre != 3;
  std::string t = "\r\n\r\n";
  t += Traduction::Traduire(groupe ? "FicCnfrmLeGroupeMaj" : "FicCnfrmLaPartieMaj");
  t += " '";
  t += WinAffRessource::NomRessource(genre, a, 0, 0);
  t += "' ";
  t += Traduction::Traduire("FicCnfrmRemplacera");
  t += " ";
  t += Traduction::Traduire(groupe ? "FicCnfrmLeGroupeMin" : "FicCnfrmLaPartieMin");
  t += " '";
  t += WinAffRessource::NomRessource(genre, b, 0, 0);
  t += "' ?";
  return t;
}

bool ConfirmerRemplacement(std::uint8_t genre, std::uint32_t& a, std::uint32_t& b) {
  // Set before the box opens, because a click reads the genre and the pair from here and not from
  // the parameters.
  Etat = {genre, a, b};
  QWidget panel;
  panel.setObjectName(QStringLiteral("PanelConfirmation"));
  panel.setFixedSize(418, 118);
  panel.setStyleSheet(QStringLiteral("background: white"));
  auto* question = new QLabel(&panel);
  question->setObjectName(QStringLiteral("LabelQuestion"));
  question->setGeometry(4, 4, 410, 80);
  question->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9pt; color: black"));
  question->setText(VersQString(TexteRemplacement(genre, a, b)));
  auto* bouton = new TBoutonInverser(&panel);
  bouton->setObjectName(QStringLiteral("BoutonInverser"));
  bouton->SetCaption(Traduction::Traduire("FicCnFrmBtnInverser"));
  bouton->setFocusPolicy(Qt::NoFocus);
  bouton->setGeometry(4, 114 - 25, 90, 25);
  // Without this link a click would still swap the pair, but the question on screen would keep the
  // old order.
  bouton->Question = question;
  QObject::connect(bouton, &QAbstractButton::clicked, bouton, [bouton] { bouton->FaireSurClick(); });
  const std::int32_t reponse = VclDialogue::AfficherMessage(
      true, std::string(), Traduction::Traduire("FicCnFrmTitreFiche"), gmConfirmation,
      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo)), &panel);
  // The parameters did not follow the clicks, so the order the user last saw is taken from Etat.
  a = Etat.A;
  b = Etat.B;
  return reponse == mrYes;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Etat = {};
}

}  // namespace FicCnfrm

void TBoutonInverser::FaireSurClick() {
  std::swap(FicCnfrm::Etat.A, FicCnfrm::Etat.B);
  if (Question)
    Question->setText(VersQString(
        FicCnfrm::TexteRemplacement(FicCnfrm::Etat.Genre, FicCnfrm::Etat.A, FicCnfrm::Etat.B)));
}

}  // namespace zem
