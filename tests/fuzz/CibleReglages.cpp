// The program's settings file, whatever its bytes, read by every routine
// that reads it: never a crash or a hang; the number of recent bases is
// one the program shows; and a write leaves the file readable and keeps
// what it did not change (a recent base remembered comes first, the
// others move down by one, the archive folders stay).

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Environnement.h"
#include "framework/Registre.h"
#include "framework/TexteLocale.h"

namespace {

using namespace zem;

// A window that takes the placement the settings give it.
class TFenetre : public IFenetrePlacement {
 public:
  int Left() const override { return l_; }
  int Top() const override { return t_; }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  bool EstMaximisee() const override { return max_; }
  void Placer(int left, int top, int width, int height) override {
    l_ = left;
    t_ = top;
    w_ = width;
    h_ = height;
    max_ = false;
  }
  void Maximiser() override { max_ = true; }

 private:
  int l_ = 0, t_ = 0, w_ = 800, h_ = 600;
  bool max_ = false;
};

std::vector<std::string> BasesRecentes() {
  std::vector<std::string> r;
  for (int n = 1; n <= Registre::MaximumBasesRecentes; ++n) r.push_back(Registre::LireBaseRecente(n));
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const fuzz::TEntree entree;
  fuzz::EcrireFichier("registre.ini", donnees, taille);
  Registre::LireNombreBases();
  if (Registre::NombreBases() < 0 || Registre::NombreBases() > Registre::MaximumBasesRecentes)
    fuzz::Echouer("the number of recent bases is one the program shows");
  TFenetre fenetre;
  Registre::RestaurerFenetre(fenetre);
  (void)Registre::LireSession("Langue");
  (void)Registre::FichierParDefaut(".ZEM", "Bases");
  const std::vector<std::string> recentes = BasesRecentes();
  const std::vector<std::string> dossiers = Registre::DossiersArchivage();

  const std::string nouvelle = "/bases/Nouvelle.ZEM";
  Registre::MemoriserBaseRecente(nouvelle);
  const std::vector<std::string> apres = BasesRecentes();
  if (apres.front() != nouvelle) fuzz::Echouer("a base remembered is the first recent one");
  // The others keep their order, the one remembered taken out.
  std::vector<std::string> attendues;
  for (const std::string& r : recentes)
    if (!r.empty() && MajusculesAnsi(r) != MajusculesAnsi(nouvelle)) attendues.push_back(r);
  std::vector<std::string> suivantes;
  for (std::size_t i = 1; i < apres.size(); ++i)
    if (!apres[i].empty()) suivantes.push_back(apres[i]);
  attendues.resize(std::min(attendues.size(), suivantes.size()));
  if (suivantes.size() > attendues.size() || suivantes != attendues)
    fuzz::Echouer("the other recent bases move down by one");
  if (Registre::DossiersArchivage() != dossiers)
    fuzz::Echouer("a write keeps the archive folders");
  return 0;
}
