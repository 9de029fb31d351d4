#pragma once
// The skinned message and confirmation dialogs: the procedure the program
// installs as the message box at start-up. Same contract as the plain one
// (one queue, a nested call answers 2 and is shown afterwards, nothing shown
// when Afficher is false), in a skinned window with the same buttons, the
// same Enter and Escape answers and the same sizes.

#include <QLabel>
#include <QScrollArea>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinFormArrondie.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

class TXeFicheMessage : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TXeFicheMessage(const std::string& Texte, const std::string& Titre, std::uint8_t Genre,
                  TBoutonsMessage Boutons, QWidget* Controle, QWidget* owner = nullptr);

  QLabel* ImageGenre;
  QScrollArea* ZoneTexte = nullptr;
  QLabel* LabelTitre = nullptr;
  QLabel* LabelTexte = nullptr;
  // The buttons shown, left to right.
  std::vector<TXebsSkinButton*> Boutons;
};

namespace XeMessageSkinne {

// The skinned procedure (ten arguments of the message box).
std::int32_t AfficherMessageSkinne(bool Afficher, const std::string& Texte,
                                   const std::string& Titre, std::uint8_t Genre,
                                   TBoutonsMessage Boutons, QWidget* Controle = nullptr,
                                   std::int32_t = 0, std::int32_t = 0, std::int32_t = 0,
                                   bool Immediat = true);
// Shows one message in the skinned window; the lent control always goes back.
std::int32_t MontrerMessageSkinne(const std::string& Texte, const std::string& Titre,
                                  std::uint8_t Genre, TBoutonsMessage Boutons, QWidget* Controle);
// A skinned information that closes itself after the delay (nothing waits).
void AfficherMessageTemporiseSkinne(const std::string& Texte, const std::string& Titre,
                                    std::uint8_t Genre, int DelaiMs);
// Points the message box's procedures at the skinned dialogs.
void Installer();

}  // namespace XeMessageSkinne
}  // namespace zem
