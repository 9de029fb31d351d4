/*
 * Describes the pole table to the table framework, then offers the searches, the creation and the
 * coordinator changes on it. Description() sets the references, layouts, indexes and default poles
 * once, on the first call of Unite(); the functions below go through that single object and its
 * one record buffer. A change therefore acts on whichever pole was made current before it.
 * Initialiser() registers the texts from which the default poles take their labels.
 */
#include "model/relations/WinPoleDisciplinaire.h"

#include <utility>

#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"

namespace zem::WinPoleDisciplinaire {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinPoleDisciplinaireArtistique", "Pôle artistique"},
    {"WinPoleDisciplinaireScientifique", "Pôle scientifique"},
    {"WinPoleDisciplinaireLitteraire", "Pôle littéraire"},
};

TDescriptionTable Description() {
  TDescripteur<TPoleDisciplinaire> t("POLEDISCIPLINAIRE", CodeTable, "PoleDisciplinaire",
                                     "PoleDisciplinaire", "le pole disciplinaire");
  t.Modificateur(ChampLibelle, &TPoleDisciplinaire::Libelle);
  // The coordinator: never checked; a merge gives a coordinator without a
  // copy in the target the default teacher; the deletion of the teacher
  // hands the pole to the default teacher.
  t.Reference(&TPoleDisciplinaire::Coordinateur, "NumeroCoordinateur", "PROFESSEUR",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .SansCopie = TCopieAbsente::ParDefaut,
               .Suppression = TSuppression::Routine,
               .Routine = [] { RetablirCoordinateurParDefaut(); },
               .Utilisation = 27});
  t.Disposition(TailleFichier)
      .Champ(&TPoleDisciplinaire::Ident, 0)
      .Champ(&TPoleDisciplinaire::Libelle, 4)
      .Zeros(35, 1)
      .Champ(&TPoleDisciplinaire::Coordinateur, 36);
  // Files before 11.0.3 hold the coordinator's record number, taken as it
  // stands.
  t.Disposition(TailleFichier, AvantVersion(11, 0, 3))
      .Champ(&TPoleDisciplinaire::Ident, 0)
      .Champ(&TPoleDisciplinaire::Libelle, 4)
      .Constante(&TPoleDisciplinaire::Coordinateur, 0)
      .ApresDecodage([](const std::uint8_t* f, TPoleDisciplinaire& p) {
        // The four bytes at 36 replace the constant 0 set just above. No lookup against the
        // teachers takes place, so the number may name no teacher.
        p.Coordinateur = OctetsFichier::Lire32(f + 36);
        return true;
      });
  t.Index(IndexLibelle, true).Segment(&TPoleDisciplinaire::Libelle, Comparai::ComparaisonString);
  t.Index(IndexCoordinateur, false)
      .Segment(&TPoleDisciplinaire::Coordinateur, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireLibelle, "Libelle", &TPoleDisciplinaire::Libelle)
      .DecrireTexte(DecrireCoordinateur, "Coordinateur", [](const TPoleDisciplinaire& p) {
        // Built by appending: GCC's -Wrestrict warns, wrongly, on "'" + s.
        std::string texte(1, '\'');
        texte += WinProfesseur::NomProfesseur(p.Coordinateur);
        texte += '\'';
        return texte;
      });
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.CreerParDefaut = [] {
    // A table with even one pole is left alone, so poles the user deleted or renamed do not come
    // back.
    if (NombreDePolesDisciplinaires() != 0) return;
    CreerPoleDisciplinaire("");
    for (const char* cle : {"WinPoleDisciplinaireArtistique", "WinPoleDisciplinaireScientifique",
                            "WinPoleDisciplinaireLitteraire"})
      CreerPoleDisciplinaire(Traduction::Traduire(cle));
  };
  // Its member links go with a pole.
  t.Cascade("RELATIONPROFPOLE.NumeroPole");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPoleDisciplinaire>& Unite() {
  // Built on the first call. Description() must not call Unite() itself, only inside lambdas that
  // run later: re-entering the initialisation of a static is undefined.
  static TTableDe<TPoleDisciplinaire> unite(Description());
  return unite;
}

bool AllerAuPoleDisciplinaireDeLibelle(std::string_view libelle) {
  TPoleDisciplinaire* p = Unite().Tampon();
  if (!p) return false;
  // The key is written into the shared record buffer, so the label held there is overwritten even
  // when the search then fails.
  p->Libelle = libelle;
  return Unite().ChercherExact(IndexLibelle);
}

bool CreerPoleDisciplinaire(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<TPoleDisciplinaire*>(a)->Libelle = libelle; });
}

bool ModifierCoordinateurPoleDisciplinaireCourant(std::uint32_t professeur) {
  // The coordinator has no Modificateur in Description(), unlike the label, hence this lambda that
  // writes the field.
  return Unite().ModifierCourant(ChampCoordinateur, {}, [&](void* a) {
    static_cast<TPoleDisciplinaire*>(a)->Coordinateur = professeur;
  });
}

bool ModifierCoordinateurPoleDisciplinaire(std::uint32_t numero, std::uint32_t professeur) {
  return Unite().AppliquerA(
      numero, [&] { return ModifierCoordinateurPoleDisciplinaireCourant(professeur); });
}

bool RetablirCoordinateurParDefaut() {
  ModifierCoordinateurPoleDisciplinaireCourant(WinProfesseur::NumeroProfesseurParDefaut());
  // False whatever the change gave, as the result of the change is dropped.
  return false;
}

bool ParcourirPolesDuCoordinateurCourant(const std::function<bool()>& action) {
  // Read once before the walk, so an action that moves to another teacher does not change which
  // poles match.
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  return Unite().Parcourir(IndexCoordinateur, action,
                           [&] { return Unite().Tampon()->Coordinateur == professeur; });
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  // The selection is a plain global outside the table, so resetting the table would not clear it.
  PoleDisciplinaireSelectionne = 0;
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPoleDisciplinaire
