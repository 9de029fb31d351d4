/*
 * Describes the GEP groups' table, with its current and older file layouts, its two references and
 * its checks, and gives the lookups, walks and changes built on that description. Work goes
 * through the single table object of Unite and its current record, whose fields are read from
 * Tampon. The main establishment and the default contract are the fallback values throughout: for
 * older files, new records and corrected references alike.
 */
#include "model/relations/WinGroupeGEP.h"

#include <utility>

#include "model/resources/WinContrat.h"

namespace zem::WinGroupeGEP {

namespace {

using G = TGroupeGEP;

// The main establishment is the default record of its table, looked up at each call rather than
// kept.
std::uint32_t EtablissementPrincipal() { return UniteTable::NumeroParDefautDe("ETABLISSEMENT"); }

std::string CodeContrat(std::uint32_t contrat) {
  return WinContrat::Unite().TexteDuChamp(contrat, WinContrat::DecrireCode);
}

TDescriptionTable Description() {
  TDescripteur<G> t("GROUPEGEP", CodeTable, "GroupeGEP", "GroupeGEP", "le groupe GEP");
  t.TableGEP();
  t.Modificateur(ChampNbSousGroupe, &G::NbSousGroupe)
      .Modificateur(ChampNom, &G::Nom)
      .Modificateur(ChampEffectif, &G::Effectif)
      .Modificateur(ChampTraite, &G::Traite)
      .Modificateur(ChampANFF, &G::ANFF)
      .Modificateur(ChampEtablissement, &G::Etablissement)
      .Modificateur(ChampContrat, &G::Contrat);
  // Both references have checks of their own (below). A deleted
  // establishment gives the main one. The contract of a merged group is the
  // copy of its own, else the default contract; a file may hold none (0).
  t.Reference(&G::Etablissement, "NumeroEtablissement", "ETABLISSEMENT",
              {.NonVerifiee = true,
               .Champ = ChampEtablissement,
               .Suppression = TSuppression::RetablirParDefaut});
  t.Reference(&G::Contrat, "NumeroContrat", "CONTRAT",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .SansCopie = TCopieAbsente::ParDefaut,
               .Champ = ChampContrat});
  // The fields shared by the three layouts that have an Ident. They go to the layout opened last,
  // so each call must follow its Disposition. Nom takes 17 bytes from 8 and ends at 25, so 3 zero
  // bytes lead to Effectif at 28; ANFF takes 5 from 33 and ends at 38, so 2 more lead to 40.
  const auto communs = [&t] {
    t.Champ(&G::Ident, 0)
        .Champ(&G::NbSousGroupe, 4)
        .Champ(&G::Nom, 8)
        .Zeros(25, 3)
        .Champ(&G::Effectif, 28)
        .Champ(&G::Traite, 32)
        .Champ(&G::ANFF, 33)
        .Zeros(38, 2);
  };
  t.Disposition(TailleFichier);
  communs();
  t.Champ(&G::Etablissement, 40).Champ(&G::Contrat, 44);
  t.Disposition(40, AvantVersion(11));
  communs();
  // The 40 bytes stop where the shared fields end, so both references are filled in once the
  // record is decoded; true keeps the record.
  t.ApresDecodage([](const std::uint8_t*, G& g) {
    g.Etablissement = EtablissementPrincipal();
    g.Contrat = WinContrat::NumeroContratParDefaut();
    return true;
  });
  t.Disposition(44, AvantVersion(11, 0, 1, 0));
  communs();
  t.Champ(&G::Etablissement, 40).ApresDecodage([](const std::uint8_t*, G& g) {
    g.Contrat = WinContrat::NumeroContratParDefaut();
    return true;
  });
  t.DispositionAncienFormat(36, AvantVersion(10))
      .Champ(&G::NbSousGroupe, 0)
      .Champ(&G::Nom, 4)
      .Champ(&G::Effectif, 24)
      .Champ(&G::Traite, 28)
      .Champ(&G::ANFF, 29);
  // The establishment is the first segment, so its groups lie side by side in name order, which
  // the walk of one establishment's groups relies on. The same name may stand in two
  // establishments.
  t.Index(IndexEtablissementNom, true)
      .Segment(&G::Etablissement, Comparai::ComparaisonCardinaux)
      .Segment(&G::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireNbSousGroupe, "NbSousGroupe", &G::NbSousGroupe)
      .Decrire(DecrireNom, "Nom", &G::Nom)
      .Decrire(DecrireEffectif, "Effectif", &G::Effectif)
      .Decrire(DecrireTraite, "Traite", &G::Traite)
      .Decrire(DecrireANFF, "ANFF", &G::ANFF)
      .DecrireTexte(
          DecrireEtablissement, "Etablissement",
          [](const G& g) { return UniteTable::LibelleDans("ETABLISSEMENT", g.Etablissement); })
      .DecrireTexte(DecrireContrat, "Contrat", [](const G& g) { return CodeContrat(g.Contrat); });
  t.D.ChampsLibelle = {DecrireNom};
  // An old group whose name the main establishment already holds stands for
  // that group, and the reading goes on.
  t.D.DoublonAncienVersExistant = true;
  // CreerGroupeGEP sets no contract, so a new group owes its contract to this step.
  t.D.Initialiser = [](void* a) {
    G& g = *static_cast<G*>(a);
    g.Etablissement = EtablissementPrincipal();
    g.Contrat = WinContrat::NumeroContratParDefaut();
  };
  // The contract is checked first; when that check fails, the establishment is not looked at.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return VerifierContratGroupeGEPCourant(corriger, signaler) &&
           VerifierEtablissementGroupeGEPCourant(corriger, signaler);
  };
  // The groups of the base lose a deleted GEP group (and its name); its
  // division links, student links and GEP services go with it.
  t.Cascade("GROUPE.NumeroGroupeGEP")
      .Cascade("RELATIONGROUPEDIVISIONGEP.NumeroGroupe")
      .Cascade("RELATIONGROUPEELEVEGEP.NumeroGroupeGEP")
      .Cascade("SERVICEGEP.NumeroGroupe");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TGroupeGEP>& Unite() {
  static TTableDe<TGroupeGEP> unite(Description());
  return unite;
}

// The reference is declared as one that may be empty, for the sake of files, so 0 has to be turned
// away here: the condition handed over answers false and the change does nothing.
bool ModifierContratGroupeGEPCourant(std::uint32_t contrat) {
  if (contrat == 0)
    return Unite().ModifierCourant(
        ChampContrat, [](const void*) { return false; }, [](void*) {});
  return Unite().Modifier(ChampContrat, contrat);
}

// The establishment is tested before Creer is called, so an unknown one leaves no trace; a name
// already taken there is left to the unique index.
bool CreerGroupeGEP(std::uint32_t etablissement, std::string_view nom) {
  if (!UniteTable::ExisteDans("ETABLISSEMENT", etablissement)) return false;
  return Unite().Creer([&](void* a) {
    G& g = *static_cast<G*>(a);
    g.Etablissement = etablissement;
    g.Nom = nom;
  });
}

// Both segments of the key must be filled in, as a name alone does not identify a group.
bool AllerAuGroupeGEP(std::uint32_t etablissement, std::string_view nom) {
  return Unite().AllerALaCle(IndexEtablissementNom, [&](G& g) {
    g.Etablissement = etablissement;
    g.Nom = nom;
  });
}

// The count is read inside the action, once the group asked for is the current one; read earlier,
// it would be that of another group. With 2 sub-groups, the modifier receives 3.
bool IncrementerNbSousGroupeGroupeGEP(std::uint32_t numero) {
  return Unite().AppliquerA(numero, [] {
    return ModifierNbSousGroupeGroupeGEPCourant(Unite().Tampon()->NbSousGroupe + 1);
  });
}

// Counts by walking the groups, so the cost grows with their number. The action returns false to
// let the walk go on; true would end it at the first group.
std::uint32_t NombreDeGroupesGEPDeLEtablissement(std::uint32_t etablissement) {
  std::uint32_t n = 0;
  ParcourirGroupesGEPDeLEtablissement(etablissement, [&] {
    ++n;
    return false;
  });
  return n;
}

// The condition is tested on the current record and bounds the walk to the establishment's stretch
// of the index.
bool ParcourirGroupesGEPDeLEtablissement(std::uint32_t etablissement,
                                         const std::function<bool()>& action) {
  return Unite().Parcourir(IndexEtablissementNom, action, [etablissement] {
    return Unite().Tampon()->Etablissement == etablissement;
  });
}

std::string NomEtablissementGroupeGEPCourant() {
  return Unite().NumeroCourant() == 0
             ? std::string()
             : UniteTable::LibelleDans("ETABLISSEMENT", Unite().Tampon()->Etablissement);
}

std::string CodeContratGroupeGEPCourant() {
  return Unite().NumeroCourant() == 0 ? std::string() : CodeContrat(Unite().Tampon()->Contrat);
}

// The repair uses the ordinary modifier, which refuses 0: it has an effect only when a default
// contract exists.
bool VerifierContratGroupeGEPCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroContrat incorrect pour le groupe GEP ", {0},
      [] { return WinContrat::ExisteContrat(Unite().Tampon()->Contrat); },
      [] { ModifierContratGroupeGEPCourant(WinContrat::NumeroContratParDefaut()); }, corriger,
      signaler);
}

// The move to the main establishment obeys the unique key like any other change: a group named "A"
// can go there only if no group "A" is there yet.
bool VerifierEtablissementGroupeGEPCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroEtablissement incorrect pour le groupe GEP ", {0},
      [] { return UniteTable::ExisteDans("ETABLISSEMENT", Unite().Tampon()->Etablissement); },
      [] { ModifierEtablissementGroupeGEPCourant(EtablissementPrincipal()); }, corriger, signaler);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinGroupeGEP
