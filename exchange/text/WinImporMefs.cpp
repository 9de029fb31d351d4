// The rows of formations and their subjects (WinImpor.h): a formation is
// made by the first row that names it, with its level and head counts; each
// row then ties a subject to it with the figures the forecast needs.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImporLignes.h"
#include "framework/Traduction.h"
#include "model/resources/WinMEF.h"

namespace zem::WinImpor {

namespace {

// Turns each row of the formations import into a formation, a subject and the relation that ties
// them. The parsers built in Champs write the cells into one row state, l_, which DebutDeLigne
// resets and FinDeLigne consumes. FinDeLigne checks the row on both passes but touches the records
// only when lecture is false: the formation first, then the subject, then the relation between
// them. The counters raised on the way feed MessageFin, and the titles of the fields are keys of
// this text table.
const Traduction::TTexte TextesMefs[] = {
    {"FicImportErreurLigneIgnoreeCode1MefVide", "Le code 1 de la formation est vide."},
    {"WinImporCode128", "128"},
    {"WinImporCode129", "129"},
    {"WinImporCode130", "130"},
    {"WinImporCode131", "131"},
    {"WinImporCode132", "132"},
    {"WinImporCode133", "133"},
    {"WinImporCode134", "134"},
    {"WinImporCode135", "135"},
    {"WinImporCode136", "136"},
    {"WinImporCode137", "137"},
    {"WinImporCode138", "138"},
    {"WinImporCode139", "139"},
    {"WinImporCode140", "140"},
    {"WinImporCode141", "141"},
    {"WinImporCode142", "142"},
    {"WinImporCode143", "143"},
};

inline constexpr TMessagesChamp MessagesPonderationMef{{{},
                                                        {},
                                                        Corrige("WinImportErreurSeuilMaxDepasse"),
                                                        Ignore("WinImportErreurChampMalForme"),
                                                        {},
                                                        {}}};
// The second and third entries answer hours under 0 or above a day, the fifth hours that do not
// fall on a place of the grid. Only a malformed cell goes with Ignore.
inline constexpr TMessagesChamp MessagesHoraire{{{},
                                                 Corrige("WinImportErreurValeurNegative"),
                                                 Corrige("WinImportErreurSeuilMaxDepasse"),
                                                 Ignore("WinImportErreurChampMalFormeDefaut"),
                                                 Corrige("WinImportErreurValeurNonMultiplePasHoraire"),
                                                 {}}};
inline constexpr TMessagesChamp MessagesElection{
    {{}, {}, {}, Ignore("WinImportErreurChampMalFormeDefaut"), {}, {}}};

struct TLigneMef {
  std::string Code1, Code2, Libelle, LibelleLong, Niveau, CodeMatiere, LibelleMatiere;
  std::int32_t Effectif = 0, EffectifParClasse = 0, Ponderation = 1000;
  TDisciplineLue Discipline;
  TValeursMatiereMEF Relation;
};

class TImportMefs final : public TGenreImport {
 public:
  std::uint8_t Genre() const override { return TdMefs; }

  std::vector<TChampImport> Champs() override {
    // The fields are bound to the members of l_ itself, so the row state must stay at one address
    // while they are in use: DebutDeLigne assigns into it and does not replace it.
    TLigneMef& l = l_;
    const auto brut = [](std::size_t plusLong) {
      return [plusLong](std::string_view t, std::string& v) {
        return LireTexte(t, false, 0, v, plusLong);
      };
    };
    const auto ponderation = [](std::string_view t, std::int32_t& v) {
      // The settings are asked for at each cell, not kept from the time the fields were built.
      return LirePonderation(t, v, ReglagesBaseCourante());
    };
    // Hours in places of the grid, kept multiplied by the places per hour.
    const auto horaire = [](std::string_view t, std::int32_t& v) {
      const TReglagesLecture r = ReglagesBaseCourante();
      // LireDuree works in places, so the value kept is divided first and multiplied back after.
      // With 2 places per hour, a cell read as 3 places is kept as 6, and the bound of 24 * 2 = 48
      // places is kept as 96. The max avoids a division by zero when the settings give no places
      // per hour.
      std::int32_t places = v / std::max(r.PlacesParHeure, 1);
      const int code = LireDuree(t, 2, 0, places, 24 * r.PlacesParHeure, r);
      v = places * r.PlacesParHeure;
      return code;
    };
    const auto election = [](std::string_view t, std::uint8_t& v) {
      return LireModaliteElection(t, v);
    };
    // Ids start at 128: 128 takes the first title and 143 the sixteenth, so a new field needs its
    // title at the matching rank of Titres.
    const auto titre = [](int id) { return Titres[id - 128]; };
    return {
        Champ(128, titre(128), 6, l.Code1, Texte(0, 6), MessagesTexte),
        Champ(129, titre(129), 5, l.Code2, Texte(0, 5), MessagesTexte),
        Champ(130, titre(130), 6, l.Libelle, brut(6), MessagesTropLong),
        Champ(131, titre(131), 40, l.LibelleLong, brut(40), MessagesTropLong),
        Champ(132, titre(132), 10, l.Niveau, Niveau(), MessagesTexteNommant),
        Champ(133, titre(133), 3, l.Effectif, Entier(0, 999), MessagesEffectif),
        Champ(134, titre(134), 3, l.EffectifParClasse, Entier(0, 999), MessagesEffectif),
        Champ(135, titre(135), 6, l.CodeMatiere, Texte(0, 6), MessagesTexte),
        Champ(136, titre(136), 30, l.LibelleMatiere, Texte(1, 30), MessagesTexte),
        Champ(137, titre(137), 8, l.Ponderation, ponderation, MessagesPonderationMef),
        Champ(138, titre(138), 9, l.Discipline, Discipline(), MessagesTropLong),
        Champ(139, titre(139), 3, l.Relation.Effectif, Entier(0, 999), MessagesEffectif),
        Champ(140, titre(140), 3, l.Relation.EffectifParGroupe, Entier(0, 999), MessagesEffectif),
        Champ(141, titre(141), 5, l.Relation.DureeClasse, horaire, MessagesHoraire),
        Champ(142, titre(142), 5, l.Relation.DureeDedoublee, horaire, MessagesHoraire),
        Champ(143, titre(143), 1, l.Relation.ModaliteDElection, election, MessagesElection),
    };
  }

  void DebutImport(bool) override { Etat().ModeNumerotation = 0; }

  void DebutDeLigne(bool) override {
    l_ = TLigneMef{};
    // A weight of one in sixtieths is 60, otherwise the row starts at 1000. This must follow the
    // reset, which puts 1000 back, and it is the weight of a row when no weight cell is read.
    l_.Ponderation = ReglagesBaseCourante().PonderationsEnSoixantiemes ? 60 : 1000;
  }

  void FinDeLigne(bool lecture) override {
    // Tested on both passes, so that the writing pass skips the same row, while IgnorerLigne
    // reports it only when lecture is true.
    if (Rogner(l_.Code1).empty()) {
      IgnorerLigne(lecture, "FicImportErreurLigneIgnoreeCode1MefVide");
      return;
    }
    // The reading pass ends here without touching the records, and so does a row already marked as
    // ignored.
    if (lecture || Etat().Ignoree) return;
    bool cree = false;
    const std::uint32_t mef = MefImportee(l_.Code1, l_.Code2, l_.Libelle, cree, 0, l_.LibelleLong);
    // The level and head counts of a formation come from the row that made it.
    if (cree && WinMEF::AllerAuMEF(mef)) {
      // Copied out of the table's buffer, so the level compared below is the one before any
      // change. An empty or unknown level gives that same level back and nothing is written.
      const TMEF present = *WinMEF::Unite().Tampon();
      const std::uint32_t niveau = NiveauImporte(l_.Niveau, present.Niveau);
      if (niveau != present.Niveau) WinMEF::ModifierNiveauMEFCourant(niveau);
      // A 0, typed or left by the reset, does not replace the head count the formation was made
      // with.
      if (l_.Effectif != 0) WinMEF::ModifierEffectifMEFMEFCourant(l_.Effectif);
      if (l_.EffectifParClasse != 0) WinMEF::ModifierEffectifParClasseMEFCourant(l_.EffectifParClasse);
    }
    // With neither code nor label this gives 0: the row may still have made its formation, but
    // ties nothing to it. The last argument has the subject matched by its code when code and
    // label together match none.
    const std::uint32_t matiere = MatiereImportee(l_.CodeMatiere, l_.LibelleMatiere, 0, false);
    if (mef == 0 || matiere == 0 || !Services.CreerRelationMatiereMEF) return;
    // Only a relation made here takes the row's figures.
    const std::uint32_t relation = Services.CreerRelationMatiereMEF(mef, matiere);
    if (relation == 0) return;
    Compter(CompteurRelationsMatieresMefs);
    TValeursMatiereMEF v = l_.Relation;
    // These two lookups make the record when it is missing, so they wait until the relation
    // exists: a row that makes no relation leaves no new weight or discipline behind.
    v.Ponderation = PonderationImportee(l_.Ponderation, 0);
    v.Discipline = DisciplineImportee(l_.Discipline.Code, l_.Discipline.Libelle, 0);
    if (Services.DonnerValeursRelationMatiereMEF)
      Services.DonnerValeursRelationMatiereMEF(relation, v);
  }

  void FinImport() override { Trier(TdMefs); }

  std::vector<std::pair<std::int32_t, int>> MessageFin() const override {
    return {{Compte(CompteurMefs), 24},          {Compte(CompteurMatieres), 14},
            {Compte(CompteurRelationsMatieresMefs), 25}, {Compte(CompteurNiveaux), 26},
            {Compte(CompteurPonderations), 15},  {Compte(CompteurDisciplines), 3}};
  }

 private:
  static constexpr const char* Titres[] = {
      "WinImporCode128", "WinImporCode129", "WinImporCode130", "WinImporCode131",
      "WinImporCode132", "WinImporCode133", "WinImporCode134", "WinImporCode135",
      "WinImporCode136", "WinImporCode137", "WinImporCode138", "WinImporCode139",
      "WinImporCode140", "WinImporCode141", "WinImporCode142", "WinImporCode143"};
  TLigneMef l_;
};

}  // namespace

std::unique_ptr<TGenreImport> CreerImportMefs() { return std::make_unique<TImportMefs>(); }

void AjouterTextesMefs() { Traduction::AjouterTextes(TextesMefs); }

}  // namespace zem::WinImpor
