/*
 * Shows a Yes/No question with four ways of naming the two halves of a class. ConfirmerPartition
 * creates the box, has its frame filled by Construire, and copies the choice back to the caller on
 * Yes. Initialiser adds the texts and installs the question in
 * WinAffPreparationAlignement::Services, through which the preparation of alignments asks it
 * without calling this dialog directly.
 */
#include "forecast/ui/FicConfiPartition.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

#include "forecast/ui/WinAffPreparationAlignement.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesConfiPartition[] = {
    {"FicConfiPartitionCheckBox1", "P1 et P2"},
    {"FicConfiPartitionCheckBox2", "G1 et G2"},
    {"FicConfiPartitionCheckBox3", "le nom de la classe suivi de P1 et P2"},
    {"FicConfiPartitionCheckBox4", "le nom de la classe suivi de G1 et G2"},
    {"FicConfiPartitionTitreFiche", "Répartition par professeur"},
    {"FicConfiPartitionConfirme", "Confirmez-vous ?"},
};

class TConfirmationPartition : public TXeSkinFrame {
 public:
  explicit TConfirmationPartition(QWidget* parent = nullptr) : TXeSkinFrame(parent) {}
  // Nothing to load here: the content depends on the caller's texts, so Construire makes it. Call
  // that once per frame, as a widget takes a single layout.
  bool ChargerRessource() override { return true; }
  std::string NomClasse() const override { return "TConfirmationPartition"; }
  void Construire(std::uint8_t choix, const std::string& texte, const std::string& question) {
    Choix = choix;
    auto* l = new QVBoxLayout(Contenu());
    auto* message = new QLabel(VersQString(texte), Contenu());
    message->setObjectName(QStringLiteral("LabelMessage"));
    message->setWordWrap(true);
    message->setFixedWidth(400);
    l->addWidget(message);
    for (int i = 0; i < 4; ++i) {
      std::string cle = "FicConfiPartitionCheckBox";
      // Choices count from 0 but keys and object names from 1: choice 2 reads
      // "FicConfiPartitionCheckBox3" and is named "RadioBouton3".
      cle += static_cast<char>('1' + i);
      auto* r = new QRadioButton(VersQString(Traduire(cle)), Contenu());
      r->setObjectName(VersQString("RadioBouton" + std::to_string(i + 1)));
      // Checked before the connection, so the initial state does not go through the handler; Choix
      // already holds it.
      r->setChecked(i == choix);
      r->setContentsMargins(30, 0, 0, 0);
      QObject::connect(r, &QRadioButton::toggled, r, [this, i](bool coche) {
        // Changing radio sends two signals, one for the button released and one for the button
        // pressed; only the latter sets the choice.
        if (coche) Choix = static_cast<std::uint8_t>(i);
      });
      l->addWidget(r);
      Radios[static_cast<std::size_t>(i)] = r;
    }
    auto* q = new QLabel(VersQString(question), Contenu());
    q->setObjectName(QStringLiteral("LabelQuestion"));
    q->setWordWrap(true);
    l->addWidget(q);
    Contenu()->adjustSize();
    resize(Contenu()->size());
  }
  std::uint8_t Choix = 3;
  std::array<QRadioButton*, 4> Radios{};
};

}  // namespace

namespace FicConfiPartition {

int ConfirmerPartition(bool afficher, std::uint8_t& choix, const std::string& titre,
                       const std::string& texte, const std::string& question) {
  // When no question is wanted the answer is Yes, with the caller's choice as it stands.
  if (!afficher) return mrYes;
  TXeSkinBoiteDeDialogue d(nullptr, {XeBNo, XeBYes}, titre,
                           TXeSkinBoiteDeDialogue::FabriqueDe<TConfirmationPartition>(), Habillage(1));
  d.setObjectName(QStringLiteral("ConfirmationPartition"));
  auto* cadre = dynamic_cast<TConfirmationPartition*>(d.Cadre());
  // Without its frame the box cannot ask, and the operation is refused.
  if (!cadre) return mrNo;
  cadre->Construire(choix, texte, question);
  d.AjusterTailleAuCadre();
  const int r = d.Executer();
  if (r == mrYes) choix = cadre->Choix;
  return r;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesConfiPartition);
  WinAffPreparationAlignement::Services.ConfirmerPartition =
      [](std::uint8_t& choix, const std::string& titre, const std::string& texte, const std::string& question) {
        // Passes true, so a call through the service does show the question.
        return ConfirmerPartition(true, choix, titre, texte, question);
      };
}

}  // namespace FicConfiPartition
}  // namespace zem
