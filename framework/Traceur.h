#pragma once
// Trace sinks: indented text lines written to a stream (a file or memory).
//
// A line is prefixed, on request, with its number ("[ %5d ] ") and with the
// date and time ("dd/mm/yy hh:nn:ss | "), then indented by Indentation x
// LargeurIndentation spaces; the stream receives it followed by CR LF, the
// caller gets it back without. A sink that is not Actif writes nothing and
// returns empty texts.

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "framework/ClasseFinalisable.h"
#include "framework/Format.h"
#include "framework/ObjetInterfacable.h"

namespace zem {

class TCustomTraceur : public TObject {
 public:
  // Called after each line is written, with the sink and the line (no CR LF).
  using TSurTrace = std::function<void(TCustomTraceur& emetteur, const std::string& ligne)>;

  // Without a file name the lines go to memory; with one, to a file created
  // under that name (an existing file is overwritten). The name is
  // Windows-1252 text, like every text of the program.
  explicit TCustomTraceur(const std::string& nomFichier = "");
  ~TCustomTraceur() override;
  const char* NomClasse() const override { return "TCustomTraceur"; }

  bool Actif = true;
  int LargeurIndentation = 2;
  bool NumeroterLignes = false;
  bool HorodaterLignes = false;
  TSurTrace SurTrace;

  int Indentation() const { return indentation_; }
  // A negative depth is stored as 0.
  void SetIndentation(int valeur) { indentation_ = valeur < 0 ? 0 : valeur; }
  int NombreLignes() const { return nombreLignes_; }

  // The stream the lines go to (none when the file could not be created).
  std::ostream* Flux() const { return flux_.get(); }
  // What a sink without file has received so far (CR LF after each line);
  // empty for a sink writing to a file.
  std::string TexteMemoire() const;

  // Opens a block: writes Valeur as one line (the tag is not written).
  virtual std::string Ouvrir(std::string_view balise, std::string_view valeur);
  virtual std::string Ecrire(std::string_view texte);
  virtual std::string EcrireFormat(std::string_view format, std::span<const TArg> arguments);
  // Closes a block: writes nothing.
  virtual std::string Fermer(std::string_view balise);
  // Writes "Nom = Valeur".
  virtual std::string EcrireValeur(std::string_view nom, std::string_view valeur);

  template <class... A>
  std::string EcrireFormat(std::string_view format, const A&... arguments) {
    return EcrireFormat(format, std::span<const TArg>(std::vector<TArg>{TArg(arguments)...}));
  }

 private:
  int indentation_ = 0;
  int nombreLignes_ = 0;
  std::unique_ptr<std::ostream> flux_;
  std::ostringstream* memoire_ = nullptr;  // flux_ when it is in memory
};

// The sink class other parts of the program create for their own traces.
class TTraceurTexte : public TCustomTraceur {
 public:
  using TCustomTraceur::EcrireFormat;
  using TCustomTraceur::TCustomTraceur;
  const char* NomClasse() const override { return "TTraceurTexte"; }
  std::string Fermer(std::string_view balise) override;
};

// Guard of the default sink: its Finaliser frees the sink at program end.
class TTraceurParDefaut : public TClasseFinalisable {
 public:
  static void Finaliser();
};

// The default sink, a TCustomTraceur writing to memory, created on the first
// call (with TTraceurParDefaut registered) and kept until program end.
TCustomTraceur* TraceurParDefaut();

}  // namespace zem
