#pragma once
// The choice of a mail merge's recipients at the top of its sending forms:
// the merge's sources as radio buttons, each source's parts that hold items
// (selected, extracted, all) with their number of items, and one button per
// source when there are several. The choice of a source and a part is
// reported to the owner, who builds the recipients from it.
//
// Each button carries a tag: a source whose parts have their own buttons is
// tagged with its position s (below 1000); a source of one part, and the
// part p of source s, with s * 1000 + p. Source buttons are exclusive with
// each other (group 0), the part buttons of a source with each other (group
// s * 100 + 100).

#include <functional>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TInfosPublipostage;
class TXeCustomCBRB;
class TXeSkinGroupBox;
class TXeSkinRadioButton;

class TFrameChoixDestinatairePublipostage : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TFrameChoixDestinatairePublipostage(QWidget* parent = nullptr);
  ~TFrameChoixDestinatairePublipostage() override;

  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameChoixDestinatairePublipostage"; }

  // The caption and the buttons of the merge (not owned), the frame sized
  // to them; the owner sets SurChoix first, which hears the first choice.
  void Initialiser(TInfosPublipostage* infos);
  // The sending forms' use: built and shown with its container (its
  // parent) only when there is a choice to make, several sources or a source
  // of several parts, and then reporting to `surChoix`; otherwise both
  // hidden, and the choice is the first source's first part. Answers
  // whether it is shown.
  bool Proposer(TInfosPublipostage* infos, std::function<void(int source, int partie)> surChoix);

  // The clicks of the buttons.
  void ChoixPartie(TXeCustomCBRB& bouton);
  void ChoixSource(TXeCustomCBRB& bouton);

  // Source and part chosen.
  std::function<void(int source, int partie)> SurChoix;

  TXeSkinGroupBox* GroupBox = nullptr;
  TInfosPublipostage* Infos = nullptr;
  // The buttons made, in their order of creation.
  std::vector<TXeSkinRadioButton*> BoutonsSource, BoutonsPartie;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Titre(std::string& titre) const;
  void LibelleSource(int source, std::string& libelle) const;
  // The part buttons of a source on one row from `gauche`.
  void CreerBoutonsPartie(int source, int gauche, int haut);
  TXeSkinRadioButton* Bouton(const std::string& libelle, int tag, int groupe, int gauche, int haut);
  void Signaler(int source, int partie);
  void Disposer();
};

namespace FrameChoixDestinatairePublipostage {
void Initialiser();
}

}  // namespace zem
