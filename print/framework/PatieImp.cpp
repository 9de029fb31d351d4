#include "print/framework/PatieImp.h"

#include "framework/Crochets.h"
#include "framework/Traduction.h"

namespace zem::PatieImp {

namespace {

const Traduction::TTexte TextesPatieImp[] = {
    {"PatieImpInterrompre", "Interrompre"},
    {"PatieImpVraimentInterrompre", "Voulez-vous vraiment interrompre l'impression ?"},
    {"patieimpG", "Génération des fichiers en cours"},
};

TFenetrePatience* courante = nullptr;

// Publishes the window for the time of the procedure, whatever ends it.
class TPublication {
 public:
  explicit TPublication(TFenetrePatience& f) : precedente_(courante) { courante = &f; }
  ~TPublication() { courante = precedente_; }
  TPublication(const TPublication&) = delete;
  TPublication& operator=(const TPublication&) = delete;

 private:
  TFenetrePatience* precedente_;
};

}  // namespace

void PatienterImpression(const std::string& Message, const TProcedure& Procedure, bool AvecJauge,
                         bool AvecInterruption) {
  TXePatienceOptions options;
  if (!AvecJauge) options.Inclure(XePOInfinie);
  if (AvecInterruption) options.Inclure(XePOAvecInterruption);
  std::unique_ptr<TFenetrePatience> fenetre = Patience::CreerFenetrePatience(Message, options);
  if (Services.PreparerFenetre) Services.PreparerFenetre(*fenetre);
  Patience::TTraitementEnCours traitement;
  TAffichagePatience affichage(*fenetre);
  TPublication publication(*fenetre);
  Procedure();
}

TFenetrePatience* PatienceCourante() { return courante; }

void Initialiser() {
  Traduction::AjouterTextes(TextesPatieImp);
  Crochets::Declarer("PatieImp::Services", "zem_print_dessin", Services,
                     {ZEM_CROCHET(TServicesPatieImp, PreparerFenetre, "PatienceZEM")});
  Services = TServicesPatieImp{};
  courante = nullptr;
}

}  // namespace zem::PatieImp
