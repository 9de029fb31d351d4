#include "app/WinApplicationZem.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "ui/controls/Noyau.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"

namespace zem {

namespace {

const Traduction::TTexte TextesWinApplicationZem[] = {
    {"WinApplicationZemExceptionInconnue",
     "Une erreur inattendue s'est produite. L'opération en cours a été interrompue."},
};

}  // namespace

TApplicationZem::~TApplicationZem() {
  for (const TEntreeTache& e : taches_)
    if (e.possedee) delete e.tache;
}

TApplicationZem* TApplicationZem::Instance() {
  auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance());
  if (!a) throw EInvalidCast();
  return a;
}

void TApplicationZem::AjouterTache(TCustomTache* tache, bool Posseder) {
  if (tache) taches_.push_back({tache, Posseder});
}

bool TApplicationZem::RetirerTache(TCustomTache* tache) {
  const auto it = std::find_if(taches_.begin(), taches_.end(),
                               [&](const TEntreeTache& e) { return e.tache == tache; });
  if (it == taches_.end()) return false;
  taches_.erase(it);
  return true;
}

bool TApplicationZem::TourInactif(bool BoucleExterieure) {
  if (BoucleExterieure) TApplicationCorvane::PurgerObjets();
  // While a long piece of work runs, the tasks wait (they could change the base).
  if (!taches_.empty() && !Patience::TraitementEnCours()) {
    const TEntreeTache e = taches_.front();
    taches_.pop_front();
    bool repeter = false;
    try {
      repeter = e.tache->Executer();
    } catch (...) {
      if (e.possedee) delete e.tache;
      throw;
    }
    if (repeter)
      taches_.push_back(e);
    else if (e.possedee)
      delete e.tache;
  }
  bool termine = true;
  if (OnInactivite) OnInactivite(termine);
  return !termine || (!taches_.empty() && !Patience::TraitementEnCours());
}

std::string TApplicationZem::TexteException(std::exception_ptr e) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& x) {
    if (*x.what()) return x.what();
  } catch (...) {
  }
  return Traduction::Traduire("WinApplicationZemExceptionInconnue");
}

void TApplicationZem::GererException(std::exception_ptr e) { Noyau::GererException(e); }

TApplicationZem::TProcException TApplicationZem::DefinirGestionException(TProcException proc) {
  return Noyau::DefinirGestionException(std::move(proc));
}

void TApplicationZem::Terminer() {
  termine_ = true;
  if (procTerminer_) procTerminer_();
}

void TApplicationZem::AnalyserLigneCommande(const std::vector<std::string>& arguments) {
  OublierBaseLigneCommande();
  optionV_ = false;
  motsIncompris_.clear();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a.empty()) continue;
    // Paths hold "/" on this system: a switch is "/" and a word ("/V"), a
    // path has another "/" or a "."; a word beginning with "-" is a switch
    // of the other programs of this system ("--help"), never a base.
    const bool option =
        (a.size() > 1 && a[0] == '/' && a.find_first_of("/.", 1) == std::string::npos) ||
        a[0] == '-';
    if (option && MajusculesAnsi(a) == "/V") {
      optionV_ = true;
    } else if (!option && baseLigneCommande_.empty()) {
      baseLigneCommande_ = a;
      rangBaseLigneCommande_ = static_cast<int>(i);
    } else {
      motsIncompris_.push_back(a);
    }
  }
}

void TApplicationZem::SignalerModificationExport(int genre) {
  if (genre >= 0 && genre < 32) modificationsExport_ |= 1u << genre;
}

bool TApplicationZem::ModificationExport(int genre) const {
  return genre >= 0 && genre < 32 && (modificationsExport_ >> genre) & 1u;
}

void TApplicationZem::EffacerModificationsExport() { modificationsExport_ = 0; }

TXebsSkinData* TApplicationZem::Habillage(int n) const {
  return procHabillage_ ? procHabillage_(n) : nullptr;
}

namespace WinApplicationZem {

// The program's application class is the one the framework creates from the
// start of this module on, whoever asks for the application object first.
void Initialiser() {
  Traduction::AjouterTextes(TextesWinApplicationZem);
  TApplicationCorvane::EnregistrerClasse<TApplicationZem>();
  // An exception that escapes a turn of the loop is shown by its message.
  Noyau::DefinirAffichageException([](std::exception_ptr e) {
    VclDialogue::AfficherMessage(true, TApplicationZem::TexteException(e), "", gmInformation,
                                 {mdbOk});
  });
}

}  // namespace WinApplicationZem
}  // namespace zem
