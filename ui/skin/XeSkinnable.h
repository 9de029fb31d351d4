#pragma once
// What every skinned control holds of its skin: the skin data it draws with,
// given to it or taken from the nearest skinned control or window around it.
// Giving a control skin data gives it to the skinned controls inside it that
// have none of their own; a control whose skin changes runs its handler with
// the new skin data, then OnPostInitSkinData.

#include <QObject>

#include <functional>

class QWidget;

namespace zem {

class TXebsSkinData;

class TXeCustomSkinnable {
 public:
  explicit TXeCustomSkinnable(QWidget* controle);
  virtual ~TXeCustomSkinnable();
  TXeCustomSkinnable(const TXeCustomSkinnable&) = delete;
  TXeCustomSkinnable& operator=(const TXeCustomSkinnable&) = delete;

  // The skin data the control draws with (null when it has none).
  const TXebsSkinData* GetXeSkinData() const { return skin_; }
  // Gives the control its own skin data (null takes the surrounding one again)
  // and passes it on to the skinned controls inside it without their own.
  void SetXeSkinData(const TXebsSkinData* skin);
  // True when the control has skin data.
  bool EstSkinne() const { return skin_ != nullptr; }
  // Takes the skin data of the nearest skinned control or window around it
  // (kept when it has its own).
  void RechercherSkinParent();
  // The handler run with the new skin data when the skin changes.
  void SetSurChangementSkin(std::function<void(const TXebsSkinData*)> gestionnaire);
  // Run once the control has taken skin data.
  std::function<void()> OnPostInitSkinData;

  // The skin data a control draws with: its own, else the nearest
  // surrounding one, else the plain skin 0. Never null.
  const TXebsSkinData* SkinEffectif() const;

  // The skin information of a widget (null for a widget that is not skinned).
  static TXeCustomSkinnable* De(QWidget* w);
  static const TXeCustomSkinnable* De(const QWidget* w);
  // The skin data of the nearest skinned control or window holding w (w
  // itself included); null when none has any.
  static const TXebsSkinData* SkinAutour(const QWidget* w);

  QWidget* Controle() const { return controle_; }

 protected:
  // Takes the colours and fonts of the skin (by default the palette and the
  // font of the skin); a control that paints itself reads them when painting.
  virtual void AppliquerSkin(const TXebsSkinData* skin);

 private:
  friend class TFiltreSkin;
  void Prendre(const TXebsSkinData* skin);
  void Transmettre(const TXebsSkinData* skin);
  static void TransmettreSous(QWidget* w, const TXebsSkinData* skin);
  void Adopter();

  QWidget* controle_;
  QObject* filtre_;
  const TXebsSkinData* skin_ = nullptr;
  bool propre_ = false;  // given to the control itself
  bool applique_ = false;
  std::function<void(const TXebsSkinData*)> surChangement_;
};

// The palette and font a skin gives a control: its background, its buttons
// and selections in the colour set, black text.
void AppliquerPaletteSkin(QWidget* w, const TXebsSkinData* skin);

}  // namespace zem
