// Reads each file named on the command line with gerber-to-svg and prints one line for each warning or error, as in
// "demo.drills.gbr:12: tool 0 is not defined". Exits with 1 when there was any.
'use strict'

const fs = require('fs')
const path = require('path')
const gerberToSvg = require('gerber-to-svg')

let complaints = 0
const complain = (file, line, message) => {
  complaints++
  console.log(`${path.basename(file)}:${line}: ${message}`)
}

const read = (file) =>
  new Promise((resolve) => {
    const converter = gerberToSvg(fs.readFileSync(file, 'latin1'), {id: 'file'}, (error) => {
      if (error) complain(file, '-', error.message)
      resolve()
    })
    converter.on('warning', (warning) => complain(file, warning.line, warning.message))
  })

;(async () => {
  for (const file of process.argv.slice(2)) await read(file)
  process.exitCode = complaints ? 1 : 0
})()
